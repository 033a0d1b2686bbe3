/*
 * Checks how a rigid body moves in a real engine: integration, turning, moves made by code,
 * leaving and rejoining the world, and the pose used for drawing. The tests build objects with the
 * PhysicsScene helpers, set velocities or poses, run frames with Step and read the result back
 * from the transform and the body. A frame holds one fixed step of 0.02 s, so expected values can
 * be worked out by hand. The order within a frame matters: the fixed step comes first and Update
 * after it, so what Update changes is seen by the next step.
 */
#include "physics_scene.h"

namespace plumora::test {
namespace {

void ExpectNear(Vec2 a, Vec2 b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

struct IntegrationCase {
  const char* name;
  RigidbodyDef def;
  float radius;   // 0: no collider at all
  Vec2 velocity;  // set in the FixedUpdate before the step
  Vec2 force;     // added in the same FixedUpdate
};

// The parameter comes in through WithParamInterface because PhysicsScene is already a
// testing::Test; TestWithParam would bring in a second one.
class Integration : public PhysicsScene, public ::testing::WithParamInterface<IntegrationCase> {};

// Box2D's semi-implicit Euler: v += h (g s + F / m); v /= 1 + h drag; x += h v.
TEST_P(Integration, TheNextStepIntegratesFromTheVelocitySetInFixedUpdate) {
  const IntegrationCase& c = GetParam();
  GameObject* ball = Object("ball", {0, 0});
  Rigidbody2D* rb = ball->AddComponent<Rigidbody2D>(c.def);
  if (c.radius > 0) ball->AddComponent<CircleCollider2D>(c.radius);
  // With gravity on, the body is already falling after these frames, so SetVelocity has to replace
  // a velocity and not just add to zero.
  Step(3);
  Hook* hook = ball->AddComponent<Hook>();
  // The hook clears itself after one run. The last step of the test relies on that: a second run
  // would set the velocity and add the force again.
  hook->fixedUpdate = [&] {
    rb->SetVelocity(c.velocity);
    rb->AddForce(c.force);
    hook->fixedUpdate = nullptr;
  };
  Step(1);  // Start runs after this frame's steps: the hook's first FixedUpdate is next frame
  // Taken as late as this because the body also moves in the frames before the hook runs.
  const Vec2 start = At(ball);
  Step(1);
  const float h = kStep;
  const Vec2 gravity{0, -9.81f};
  // In the Drag case x starts at 3 with no force along it: 3 / (1 + 0.02 * 2) = 2.885, and the
  // body moves 2.885 * 0.02 = 0.058. The position uses the new velocity, not the old one.
  const Vec2 v = (c.velocity + (gravity * c.def.gravityScale + c.force / c.def.mass) * h) / (1 + h * c.def.drag);
  ExpectNear(rb->Velocity(), v);
  ExpectNear(At(ball) - start, v * h);

  Step(1);  // the force was for one step only
  const Vec2 next = (v + gravity * (c.def.gravityScale * h)) / (1 + h * c.def.drag);
  ExpectNear(rb->Velocity(), next);
}

// The two cases with force {4, 0} differ only in radius, 0.5 against 3, and expect the same
// motion, so the mass must come from the definition and not from the collider's area. Without a
// collider the mass still counts: -1100 / 2 * 0.02 = -11 in one step.
INSTANTIATE_TEST_SUITE_P(
    Physics, Integration,
    ::testing::Values(IntegrationCase{"Flap", {}, 0.5f, {1.5f, 6}, {}},
                      IntegrationCase{"NoGravity", {.gravityScale = 0}, 0.5f, {0, 5}, {}},
                      IntegrationCase{"ShipGravity", {.gravityScale = 1.5f}, 0.5f, {0, -2}, {}},
                      IntegrationCase{"Drag", {.drag = 2}, 0.5f, {3, 3}, {}},
                      IntegrationCase{"ForceOnMassTwo", {.mass = 2, .gravityScale = 0}, 0.5f, {}, {4, 0}},
                      IntegrationCase{"MassIgnoresColliderSize", {.mass = 2, .gravityScale = 0}, 3.0f, {}, {4, 0}},
                      IntegrationCase{"ForceWithoutCollider", {.mass = 2, .gravityScale = 0}, 0, {}, {4, -1100}}),
    CaseName{});

TEST_F(PhysicsScene, AngularVelocityIsInDegreesPerSecondAndFrozenBodiesDoNotTurn) {
  // Angular drag is zero so that the speed holds: 90 degrees per second over 50 steps of 0.02 s
  // makes 90 degrees.
  GameObject* spinner = Ball("spinner", {0, 0}, 0.5f, {.angularDrag = 0, .gravityScale = 0});
  GameObject* frozen = Ball("frozen", {5, 0}, 0.5f, {.angularDrag = 0, .gravityScale = 0, .freezeRotation = true});
  Body(spinner).SetAngularVelocity(90);
  Body(frozen).SetAngularVelocity(90);
  Step(50);  // one second
  EXPECT_NEAR(spinner->transform().Rotation(), 90, 1e-3f);
  EXPECT_NEAR(Body(spinner).AngularVelocity(), 90, 1e-3f);
  EXPECT_EQ(frozen->transform().Rotation(), 0);
  EXPECT_EQ(Body(frozen).AngularVelocity(), 0);

  Body(frozen).SetFreezeRotation(false);  // the launcher losing its weapon
  // Has to follow the unfreezing, since a frozen body drops the angular velocity it is given. The
  // expected -270 also shows that the rotation is not wrapped, which would make it 90.
  Body(frozen).SetAngularVelocity(-270);
  Step(50);
  EXPECT_NEAR(frozen->transform().Rotation(), -270, 1e-2f);
  Body(spinner).SetFreezeRotation(true);
  EXPECT_EQ(Body(spinner).AngularVelocity(), 0) << "freezing stops the turning at once";
}

TEST_F(PhysicsScene, ABodyMovedThroughItsTransformTakesThePoseAndKeepsItsVelocity) {
  GameObject* bird = Ball("bird", {0, 0}, 0.25f, kFloating);
  Body(bird).SetVelocity({0, 1});
  // Ten updates add up to x = 1, which survives only if each step starts from the transform and
  // not from the body's own last position.
  bird->AddComponent<Hook>()->update = [&] { bird->transform().Translate({0.1f, 0, 0}); };
  Step(10);  // ten steps, each after one translation but the first
  ExpectNear(At(bird), {1.0f, 10 * kStep}, 1e-4f);
  // Moving 0.1 per frame equals 5 units per second, but none of it may turn into velocity.
  ExpectNear(Body(bird).Velocity(), {0, 1});
  bird->transform().SetRotation(30);
  Step(1);
  EXPECT_NEAR(bird->transform().Rotation(), 30, 1e-4f);
}

struct MoveCase {
  const char* name;
  RigidbodyDef def;
};

class MovePosition : public PhysicsScene, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovePosition, ArrivesInOneStepAndKeepsItsVelocity) {
  GameObject* body = Ball("body", {0, 0}, 0.5f, GetParam().def);
  Body(body).SetVelocity({0.5f, 0});
  const Vec2 before = Body(body).Velocity();
  // Going 1 unit up in one step takes 50 units per second, yet that speed must not remain
  // afterwards. The velocity set above must not add to the move either, or x would end at 0.51.
  Body(body).MovePosition({0.5f, 1});
  Step(1);
  ExpectNear(At(body), {0.5f, 1}, 1e-4f);
  ExpectNear(Body(body).Velocity(), before);
}

INSTANTIATE_TEST_SUITE_P(Physics, MovePosition,
                         ::testing::Values(MoveCase{"Kinematic", {.type = RigidbodyType::Kinematic}},
                                           MoveCase{"DynamicWithGravityAndDrag", {.drag = 1.5f}}),
                         CaseName{});

TEST_F(PhysicsScene, ADeactivatedBodyLeavesTheWorldAndComesBackAsItWas) {
  GameObject* ball = Ball("ball", {0, 10});
  Step(10);
  const Vec2 where = At(ball);
  const Vec2 speed = Body(ball).Velocity();
  ball->SetActive(false);
  Step(10);
  EXPECT_EQ(At(ball), where);
  ball->SetActive(true);
  // Read before the next step: the velocity is back as soon as the object is active, with no
  // gravity added for the ten frames away.
  EXPECT_EQ(Body(ball).Velocity(), speed);
  Step(1);
  EXPECT_LT(At(ball).y, where.y) << "falling again";
}

TEST_F(PhysicsScene, WithoutAnEnabledRigidBodyItsCollidersStayWhereTheirObjectsAre) {
  GameObject* ball = Ball("ball", {0, 10});
  Collider2D* circle = ball->GetComponent<Collider2D>();
  EXPECT_EQ(circle->AttachedRigidbody(), &Body(ball));
  Body(ball).SetEnabled(false);
  EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
  Step(10);
  EXPECT_EQ(At(ball), (Vec2{0, 10}));
  // The centres touch at a distance of 1, so the catcher falls 1 unit, which takes about 23 of the
  // 30 steps.
  GameObject* catcher = Ball("catcher", {0, 12}, 0.5f);
  Step(30);
  EXPECT_EQ(Log(catcher).Names(), (std::vector<std::string>{"hit:ball"})) << "a static collider now";
}

TEST_F(PhysicsScene, DrawPoseBlendsTheLastStepIntoTheCurrentPose) {
  GameObject* ball = Ball("ball", {0, 0}, 0.5f, {.angularDrag = 0, .gravityScale = 0});
  Body(ball).SetVelocity({2, 0});
  Body(ball).SetAngularVelocity(100);
  Step(1);
  const Pose2D now{At(ball), ball->transform().Rotation()};
  EXPECT_EQ(Body(ball).DrawPose(1), now);
  ExpectNear(Body(ball).DrawPose(0).position, {0, 0});
  EXPECT_NEAR(Body(ball).DrawPose(0).rotation, 0, 1e-4f);
  // Halfway between the pose before the step and the one after it: 2 * 0.02 / 2 = 0.02.
  ExpectNear(Body(ball).DrawPose(0.5f).position, {2 * kStep / 2, 0});
  ball->transform().Translate({1, 0, 0});  // code moving it after the step moves the drawing too
  // The translation shifts both ends of the blend, giving 1.02. Shifting only the current pose
  // would give 0.52 and draw the ball trailing behind.
  ExpectNear(Body(ball).DrawPose(0.5f).position, {1 + 2 * kStep / 2, 0});
}

}  // namespace
}  // namespace plumora::test
