/*
 * Checks what a touch between solid colliders reports and when it counts as a new one, and that
 * triggers report without pushing. Balls fall onto boxes for a number of steps, then the tests
 * count the hits in both objects' logs and compare positions and velocities.
 */
#include "physics_scene.h"

namespace plumora::test {
namespace {

int Hits(GameObject* o) {
  int n = 0;
  for (const Heard& h : PhysicsScene::Log(o).heard) n += h.what == "hit";
  return n;
}

// The type is used only when hasBody is true.
struct FloorCase {
  const char* name;
  bool hasBody;
  RigidbodyType type;
};

class FloorContact : public PhysicsScene, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorContact, ContactEnterFiresOncePerTouch) {
  GameObject* floor = Box("floor", {0, -0.5f}, {6, 1});  // top at y = 0
  Rigidbody2D* floorBody = nullptr;
  if (GetParam().hasBody) floorBody = floor->AddComponent<Rigidbody2D>(RigidbodyDef{.type = GetParam().type});
  GameObject* ball = Ball("ball", {0, 2});
  // The ball falls 1.5 units before it touches, which takes about 28 steps; the rest of the 100
  // would show repeated hits while it lies still.
  Step(100);  // lands and rests for well over a second
  EXPECT_NEAR(At(ball).y, 0.5f, 0.02f) << "resting on the floor";
  EXPECT_EQ(Hits(ball), 1);
  EXPECT_EQ(Hits(floor), 1);

  const Collision2D& hit = Log(ball).lastHit;
  EXPECT_EQ(hit.collider, floor->GetComponent<Collider2D>());
  // For the plain static collider floorBody is null, and the collision must say so too.
  EXPECT_EQ(hit.rigidbody, floorBody);
  EXPECT_EQ(hit.ownCollider, ball->GetComponent<Collider2D>());
  EXPECT_EQ(hit.ownRigidbody, &Body(ball));
  EXPECT_EQ(&hit.gameObject(), floor);
  ASSERT_GE(hit.contactCount, 1);
  EXPECT_NEAR(hit.contacts[0].normal.x, 0, 1e-4f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4f) << "the ball is pushed up, away from the floor";
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.02f);
  EXPECT_LT(hit.relativeVelocity.y, -5) << "the ball met the floor at about 6 m/s";
  // Both sides get the same touch from their own view, so velocity and normal change sign.
  EXPECT_GT(Log(floor).lastHit.relativeVelocity.y, 5);
  EXPECT_NEAR(Log(floor).lastHit.contacts[0].normal.y, -1, 1e-4f);

  MoveTo(ball, {0, 2});  // lift it off: a new touch when it lands again
  Body(ball).SetVelocity({0, 0});
  Step(100);
  EXPECT_EQ(Hits(ball), 2);
  EXPECT_EQ(Hits(floor), 2);
}

INSTANTIATE_TEST_SUITE_P(Physics, FloorContact,
                         ::testing::Values(FloorCase{"StaticCollider", false, RigidbodyType::Static},
                                           FloorCase{"StaticBody", true, RigidbodyType::Static},
                                           FloorCase{"KinematicBody", true, RigidbodyType::Kinematic}),
                         CaseName{});

TEST_F(PhysicsScene, ABarMovedToAnIgnoredLayerStopsHoldingTheBallAtOnceAndHoldsItAgainBack) {
  world.IgnoreLayerCollision(9, 0);
  GameObject* bar = Box("bar", {0, -0.5f}, {6, 1});
  GameObject* ball = Ball("ball", {0, 0.5f});
  Step(50);
  ASSERT_EQ(Hits(ball), 1);
  ASSERT_NEAR(Body(ball).Velocity().y, 0, 0.05f);

  // The ball is asleep or resting by now, and losing its support has to set it falling in the very
  // next step.
  bar->SetLayer(9);
  Step(1);
  EXPECT_NEAR(Body(ball).Velocity().y, -9.81f * kStep, 0.05f) << "free fall from the first step on";
  Step(4);
  // Five steps of free fall make 9.81 * 0.02 * 0.02 * 15 = 0.059, which leaves the ball at about
  // 0.441.
  EXPECT_LT(At(ball).y, 0.45f);

  bar->SetLayer(11);  // a closed border bar collides with the bird again
  Step(1);
  // The ball already overlaps the bar, yet this counts as a new touch for both.
  EXPECT_EQ(Hits(ball), 2);
  EXPECT_EQ(Hits(bar), 2);
  Step(50);
  EXPECT_NEAR(At(ball).y, 0.5f, 0.02f) << "pushed back out and resting";
}

TEST_F(PhysicsScene, TriggersNeverPushAndSolidsNeverReportTriggerEvents) {
  GameObject* ghost = Box("ghost", {0, -0.5f}, {6, 1}, kTrigger);
  GameObject* ball = Ball("ball", {0, 2});
  Step(100);
  EXPECT_LT(At(ball).y, -5) << "fell through";
  EXPECT_EQ(Hits(ball), 0);
  // One enter and one exit, with no hit among them.
  EXPECT_EQ(Log(ghost).heard.size(), 2u);
}

}  // namespace
}  // namespace plumora::test
