/*
 * Checks that colliders keep up with the transforms above them: their bounds, the shape a trigger
 * has in the world, and the body they belong to. Bounds and the attached body are read straight
 * after a change, while enter and exit events need a Step, because they are found while the world
 * is stepped. The event tests read the EventLog that the scene helpers put on the objects.
 */
#include "physics_scene.h"

namespace plumora::test {
namespace {

using Names = std::vector<std::string>;

struct BoundsCase {
  const char* name;
  std::function<Collider2D*(GameObject&)> add;
  Vec3 parentScale;
  Vec3 position;  // local to the parent, which sits at (1, 0) unturned
  float rotation;
  Vec3 scale;
  Bounds2D expected;
};

class ColliderBounds : public PhysicsScene, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, FollowScaleRotationAndPositionAtOnce) {
  const BoundsCase& c = GetParam();
  GameObject* parent = engine.CreateObject("parent");
  parent->transform().SetLocalPosition({1, 0, 0});
  parent->transform().SetLocalScale(c.parentScale);
  GameObject* object = engine.CreateObject("object", &parent->transform());
  object->transform().SetLocalPosition(c.position);
  object->transform().SetLocalRotation(c.rotation);
  object->transform().SetLocalScale(c.scale);
  // Added once the transforms are set, so the first bounds test a collider created under its final
  // scale, and the move further down tests one that already exists.
  Collider2D* collider = c.add(*object);
  const Bounds2D b = collider->Bounds();
  EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-5f);
  EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-5f);
  EXPECT_NEAR(b.max.x, c.expected.max.x, 1e-5f);
  EXPECT_NEAR(b.max.y, c.expected.max.y, 1e-5f);

  // Only the parent moves, so the collider has to notice a change in a transform that is not its
  // own.
  parent->transform().Translate({0, 5, 0});  // no step needed
  EXPECT_NEAR(collider->Bounds().Center().y, b.Center().y + 5, 1e-5f);
  EXPECT_NEAR(collider->Bounds().Size().x, b.Size().x, 1e-5f);
}

// The offset is in the object's own units and grows with the scale. The box below has unequal
// sides so that a quarter turn shows in its bounds.
Collider2D* Circle(GameObject& o) { return o.AddComponent<CircleCollider2D>(0.5f, ColliderDef{.offset = {1, 0}}); }
Collider2D* Box(GameObject& o) { return o.AddComponent<BoxCollider2D>(Vec2{1, 2}); }
Collider2D* Triangle(GameObject& o) {
  return o.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}, ColliderDef{.offset = {1, 1}});
}

// For BoxScaledThenTurned the 1 by 2 box becomes 2 by 2 and stays so when turned, reaching from x
// = 0 to 2; turning first would make it 4 wide. BoxMirrored shows that a negative scale still
// gives min below max.
INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderBounds,
    ::testing::Values(
        // centre (1,0) + (1,0)*2 = (3,0); radius 0.5 * max(2, 3)
        BoundsCase{
            "CircleTakesTheLargerAxis", Circle, {1, 1, 1}, {0, 0, 0}, 0, {2, 3, 1}, {{1.5f, -1.5f}, {4.5f, 1.5f}}},
        BoundsCase{"CircleUnderAScaledParent", Circle, {2, 2, 1}, {1, 0, 0}, 0, {1, 1, 1}, {{4, -1}, {6, 1}}},
        BoundsCase{"BoxTurned", Box, {1, 1, 1}, {0, 0, 0}, 90, {1, 1, 1}, {{0, -0.5f}, {2, 0.5f}}},
        BoundsCase{"BoxScaledThenTurned", Box, {1, 1, 1}, {0, 0, 0}, 90, {2, 1, 1}, {{0, -1}, {2, 1}}},
        BoundsCase{"BoxMirrored", Box, {1, 1, 1}, {0, 0, 0}, 0, {-1, 1, 1}, {{0.5f, -1}, {1.5f, 1}}},
        // points (1,1), (2,1), (1,2) in the object, (1,0) in the parent, parent scale 2
        BoundsCase{"PolygonUnderAScaledParent", Triangle, {2, 2, 1}, {1, 0, 0}, 0, {1, 1, 1}, {{5, 2}, {7, 4}}}),
    CaseName{});

TEST_F(PhysicsScene, ScalingATriggerReshapesItInTheNextStep) {
  // Without gravity the ball stays at the origin, so the events come from the tube's changes
  // alone.
  GameObject* ball = Ball("ball", {0, 0}, 0.25f, kFloating);
  GameObject* tube = Box("tube", {2, 0}, {1, 1}, kTrigger);
  Step(1);
  EXPECT_TRUE(Log(ball).heard.empty());
  tube->transform().SetLocalScale({5, 1, 1});  // now reaches x = -0.5
  Step(1);
  tube->transform().SetLocalScale({1, 1, 1});
  Step(1);
  tube->transform().SetLocalScale({5, 1, 1});
  Step(1);
  tube->transform().SetLocalScale({5, 0, 1});  // shrunk to nothing: it lets go
  Step(1);
  EXPECT_EQ(Log(ball).Names(), (Names{"enter:tube", "exit:tube", "enter:tube", "exit:tube"}));
  // The fifth frame is the step right after the flattening, so the exit comes without delay.
  EXPECT_EQ(Log(ball).heard[3].frame, 5);
  // A new size rebuilds the shape, which must not bring it back while one axis is zero. Once the
  // scale returns, the fifth event follows.
  tube->GetComponent<BoxCollider2D>()->SetSize({1, 2});  // still nothing while flat
  Step(1);
  EXPECT_EQ(Log(ball).heard.size(), 4u);
  tube->transform().SetLocalScale({5, 1, 1});
  Step(1);
  EXPECT_EQ(Log(ball).heard.size(), 5u);
}

TEST_F(PhysicsScene, AColliderReparentedUnderABodyMovesWithItAndReportsToIt) {
  GameObject* bird = Ball("bird", {0, 0}, 0.25f, kFloating);
  GameObject* hat = Object("hat", {0, 5});
  auto* hatCollider = hat->AddComponent<CircleCollider2D>(0.25f, kTrigger);
  GameObject* ring = Box("ring", {3, 5}, {1, 1}, kTrigger);
  Step(1);
  EXPECT_EQ(hatCollider->AttachedRigidbody(), nullptr);
  // The hat keeps its place in the world, 5 above the bird, and belongs to the bird's body at
  // once, before a step has run.
  hat->transform().SetParent(&bird->transform());
  EXPECT_EQ(hatCollider->AttachedRigidbody(), &Body(bird));
  Body(bird).SetVelocity({5, 0});
  // The ring spans x = 2.5 to 3.5 and the hat has radius 0.25, so they overlap from 2.25 to 3.75
  // and are apart again at 4.
  Step(40);  // 4 units to the right: the hat passes through the ring
  EXPECT_NEAR(At(hat).x, At(bird).x, 1e-5f);
  EXPECT_NEAR(At(hat).y, 5, 1e-5f);
  EXPECT_EQ(Log(ring).Names(), (Names{"enter:hat", "exit:hat"}));
  EXPECT_EQ(Log(hat).Names(), (Names{"enter:ring", "exit:ring"}));
  // The bird's own circle stays far below the ring; it hears these events because the hat's
  // collider belongs to its body. The ring still names the hat, the object that carries the
  // collider.
  EXPECT_EQ(Log(bird).Names(), (Names{"enter:ring", "exit:ring"}));

  hat->transform().SetParent(nullptr);
  Step(1);
  EXPECT_EQ(hatCollider->AttachedRigidbody(), nullptr);
  // The bird flies on at 5 units per second, so a hat still tied to it would move.
  const Vec2 left = At(hat);
  Step(5);
  EXPECT_EQ(At(hat), left) << "static again";
}

}  // namespace
}  // namespace plumora::test
