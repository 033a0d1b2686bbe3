/*
 * Builds small physics scenes, advances them a fixed number of steps and compares the trigger
 * messages each object logged with an expected list. Objects are placed first, Step then runs the
 * simulation, and the logs give both the order of the messages and the frame in which they came.
 * Between steps the tests move objects, switch them off or change their layer, so a message can be
 * tied to the one step that follows the change. The last test checks the table of ignored layer
 * pairs without stepping at all.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "physics_scene.h"

namespace plumora::test {
namespace {

using Names = std::vector<std::string>;

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

TEST_F(PhysicsScene, AFallingBallCrossingATriggerHearsOneEnterAndOneExit) {
  GameObject* ball = Ball("ball", {0, 3});
  GameObject* gate = Box("gate", {0, 0}, {4, 0.5f}, kTrigger);
  // 100 steps for 2 s make one step 0.02 s long.
  Step(100);  // 2 s: the ball is far below
  EXPECT_LT(At(ball).y, -10);
  EXPECT_EQ(Log(ball).Names(), (Names{"enter:gate", "exit:gate"}));
  EXPECT_EQ(Log(gate).Names(), (Names{"enter:ball", "exit:ball"}));
  EXPECT_EQ(Log(gate).heard[0].frame, Log(ball).heard[0].frame) << "both sides hear it in the same step";
}

TEST_F(PhysicsScene, TriggerEventsComeAfterTheStepInWhichTheOverlapBeginsOrEnds) {
  // Circles touch exactly when their centres are closer than the radii's sum.
  constexpr float kTouch = 0.25f + 0.5f;
  // With radii 0.25 and 0.5 the overlap begins once the centres are less than 0.75 apart, which is
  // kTouch.
  GameObject* ball = Ball("ball", {0, 3}, 0.25f);
  GameObject* ring = Object("ring", {0, 0});
  ring->AddComponent<CircleCollider2D>(0.5f, kTrigger);
  Vec2 beforeStep;
  // Runs before the simulation moves the ball, so beforeStep holds the position from which the
  // step starts. It is captured by reference and must outlive the stepping.
  ring->AddComponent<Hook>()->fixedUpdate = [&] { beforeStep = At(ball); };
  struct Seen {
    float before;
    float after;
  };
  std::vector<Seen> enters, exits;
  struct Watch : Behaviour {
    std::function<void(bool)> seen;
    void OnTriggerEnter2D(Collider2D&) override { seen(true); }
    void OnTriggerExit2D(Collider2D&) override { seen(false); }
  };
  // Pairs the distance before the step with the one seen inside the handler.
  ring->AddComponent<Watch>()->seen = [&](bool enter) {
    (enter ? enters : exits).push_back({Distance(beforeStep, At(ring)), Distance(At(ball), At(ring))});
  };
  Step(100);
  ASSERT_EQ(enters.size(), 1u);
  ASSERT_EQ(exits.size(), 1u);
  // The step itself must cross the 0.75 limit: a message one step late would already have a before
  // value under it.
  EXPECT_GE(enters[0].before, kTouch);
  EXPECT_LT(enters[0].after, kTouch);
  EXPECT_LT(exits[0].before, kTouch);
  EXPECT_GE(exits[0].after, kTouch);
}

TEST_F(PhysicsScene, ATriggerMovedByCodeIsHeardInTheNextStep) {
  GameObject* ball = Ball("ball", {0, 0}, 0.5f, kFloating);
  GameObject* ring = Box("ring", {5, 0}, {1, 1}, kTrigger);
  Step(10);
  MoveTo(ring, {0.2f, 0});  // as an Update would, after this frame's step
  Step(1);
  ASSERT_EQ(Log(ball).Names(), (Names{"enter:ring"}));
  // Ten steps passed before the move, so the eleventh is the first that can notice it.
  EXPECT_EQ(Log(ball).heard[0].frame, 11);
  EXPECT_EQ(Log(ring).Names(), (Names{"enter:ball"}));
}

struct SwitchOffCase {
  const char* name;
  bool switchOffBall;  // otherwise the trigger
};

class SwitchedOffInside : public PhysicsScene, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchedOffInside, NoExitOnEitherSideAndAFreshEnterOnReturn) {
  GameObject* ball = Ball("ball", {0, 0}, 0.5f, kFloating);
  GameObject* ring = Box("ring", {0, 0}, {2, 2}, kTrigger);
  Step(1);
  ASSERT_EQ(Log(ball).Names(), (Names{"enter:ring"}));
  GameObject* off = GetParam().switchOffBall ? ball : ring;
  // Ten steps at speed 1 cover about 0.2 units. With the trigger off the ball drifts but stays
  // within the box's reach, so the return can bring a new enter; with the ball off it must not
  // move at all.
  Body(ball).SetVelocity({0, 1});
  off->SetActive(false);
  Step(10);
  EXPECT_EQ(Log(ball).Names(), (Names{"enter:ring"})) << "switching off is not leaving";
  EXPECT_EQ(Log(ring).Names(), (Names{"enter:ball"}));
  if (GetParam().switchOffBall) {
    EXPECT_EQ(At(ball).y, 0) << "an inactive body stays where it was";
  }
  off->SetActive(true);
  Step(1);
  // Two enters in a row, with no exit between them, are the expected history.
  EXPECT_EQ(Log(ball).Names(), (Names{"enter:ring", "enter:ring"}));
  EXPECT_EQ(Log(ring).Names(), (Names{"enter:ball", "enter:ball"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, SwitchedOffInside,
                         ::testing::Values(SwitchOffCase{"trigger", false}, SwitchOffCase{"ball", true}), CaseName{});

TEST_F(PhysicsScene, AnObjectSwitchedOffByAnEarlierHandlerOfTheStepHearsNothing) {
  GameObject* ball = Ball("ball", {0, 0}, 0.5f, kFloating);
  // Shifted by only 0.3 to each side, both boxes overlap the ball of radius 0.5, so both enters
  // fall due in the same step.
  GameObject* left = Box("left", {-0.3f, 0}, {1, 1}, kTrigger);
  GameObject* right = Box("right", {0.3f, 0}, {1, 1}, kTrigger);
  // Whichever hears the ball first switches the other off.
  struct SwitchOff : Behaviour {
    // Must be set before the first step, because the handler uses it unchecked.
    GameObject* victim = nullptr;
    void OnTriggerEnter2D(Collider2D&) override { victim->SetActive(false); }
  };
  left->AddComponent<SwitchOff>()->victim = right;
  right->AddComponent<SwitchOff>()->victim = left;
  Step(1);
  // A sum of 2 would mean that the object switched off still got its message; which of the two
  // wins is left open.
  EXPECT_EQ(Log(left).heard.size() + Log(right).heard.size(), 1u);
  EXPECT_EQ(Log(ball).heard.size(), 2u) << "the ball itself is active and did enter both";
  GameObject* survivor = Log(left).heard.empty() ? right : left;
  MoveTo(ball, {0, 10});
  Step(1);
  EXPECT_EQ(Log(survivor).Names(), (Names{"enter:ball", "exit:ball"}));
  // Both messages are the survivor's, its enter and its exit.
  EXPECT_EQ(Log(left).heard.size() + Log(right).heard.size(), 2u);
}

TEST_F(PhysicsScene, AChildTriggerReportsToItsObjectAndToItsRigidBodysObject) {
  GameObject* bird = Ball("bird", {0, 0}, 0.25f, kFloating);
  bird->SetTag("Player");
  GameObject* magnet = Object("magnet", {0, 0}, &bird->transform());
  magnet->SetTag("Magnet");
  // The field reaches 2 units, while the bird's own circle ends at 0.25 and the coins begin at
  // 1.25. Whatever the bird hears about them must come through the magnet.
  auto* field = magnet->AddComponent<CircleCollider2D>(2.0f, kTrigger);
  GameObject* coin = Object("coin", {1.5f, 0});
  coin->AddComponent<CircleCollider2D>(0.25f, kTrigger);
  GameObject* twin = Object("twin", {1.5f, 0});  // a second coin on top of the first
  twin->AddComponent<CircleCollider2D>(0.25f, kTrigger);
  Step(1);
  EXPECT_EQ(field->AttachedRigidbody(), &Body(bird));
  EXPECT_EQ(Log(coin).Names(), (Names{"enter:magnet"})) << "trigger on trigger reports; two static ones do not";
  using ::testing::UnorderedElementsAre;
  EXPECT_THAT(Log(magnet).Names(), UnorderedElementsAre("enter:coin", "enter:twin"));
  EXPECT_THAT(Log(bird).Names(), UnorderedElementsAre("enter:coin", "enter:twin"))
      << "the rigid body's object hears its colliders";
}

TEST_F(PhysicsScene, ATriggerMovedToAnIgnoredLayerLetsGoAtOnceAndCatchesAgainBack) {
  world.IgnoreLayerCollision(9, 0);
  GameObject* ball = Ball("ball", {0, 0}, 0.5f, kFloating);
  GameObject* ring = Box("ring", {0, 0}, {2, 2}, kTrigger);
  Step(1);
  // Nothing moves here: the layer change alone has to end the overlap.
  ring->SetLayer(9);
  Step(1);
  ring->SetLayer(0);
  Step(1);
  EXPECT_EQ(Log(ball).Names(), (Names{"enter:ring", "exit:ring", "enter:ring"}));
  EXPECT_EQ(Log(ring).Names(), (Names{"enter:ball", "exit:ball", "enter:ball"}));
  EXPECT_EQ(Log(ring).heard[2].frame, 3) << "one step each way";
}

TEST_F(PhysicsScene, LayersAllCollideUntilAPairIsIgnored) {
  EXPECT_FALSE(world.GetIgnoreLayerCollision(0, 0));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(31, 5));
  world.IgnoreLayerCollision(9, 0);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 0));
  EXPECT_TRUE(world.GetIgnoreLayerCollision(0, 9)) << "symmetric";
  EXPECT_FALSE(world.GetIgnoreLayerCollision(9, 9));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(9, 11));
  // Undoes the pair with its layers swapped, so the removal must be symmetric too.
  world.IgnoreLayerCollision(0, 9, false);
  EXPECT_FALSE(world.GetIgnoreLayerCollision(9, 0));
}

}  // namespace
}  // namespace plumora::test
