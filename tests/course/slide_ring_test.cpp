/*
 * Flies the bird into, and round, the tube-shaped slide ring. Each test places a painted tube just
 * ahead and holds the bird at a fixed height while time runs, so the height alone decides whether
 * it meets the entry. The checks then follow the pull, the speed boost, the coins and score, and
 * the reset that readies the tube for its next use.
 */
#include <gtest/gtest.h>

#include "common/physics_layers.h"
#include "course/slide_ring.h"
#include "course/slide_ring_collision.h"
#include "course_scene.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {
namespace {

class SlideRings : public CourseScene {
 protected:
  void SetUp() override {
    CourseScene::SetUp();
    ClearCourse();
  }

  // A tube whose entry is 1 unit ahead of the bird, through its first frame, painted.
  SlideRing& PaintedTube(float y) {
    // The tube's centre is 4.6 units ahead and its entry 1 unit ahead, so the entry lies 3.6 units
    // left of the centre.
    SlideRing& tube = PlaceSlideRing(BirdX() + 4.6f, y);
    Frames();
    PaintNext();
    return tube;
  }
};

TEST_F(SlideRings, TheTubePullsTheBirdThroughScoresAndGoesBackWithANewHeight) {
  SlideRing& tube = PaintedTube(1.0f);
  // An empty tube would make the coin count match trivially and leave no first coin to look at
  // later.
  ASSERT_FALSE(tube.coins.empty());
  EXPECT_EQ(tube.currentColorState, bird().currentColorState);
  // Speed and colour are noted before the entry, because the pull raises the one and the pass
  // changes the other.
  const float speed = bird().GetMovementSpeed();
  const Colors colour = bird().currentColorState;
  HoldLevel(1.0f, 0.6);
  EXPECT_TRUE(bird().enteredVacuum);
  EXPECT_TRUE(tube.playerEnteredVacuum);
  EXPECT_FLOAT_EQ(bird().vacuumHeight, 1.0f);
  EXPECT_FLOAT_EQ(bird().GetMovementSpeed(), speed + SlideRingCollision::kVacuumBoost);
  EXPECT_EQ(tube.transform().Child(SlideRing::kEntryTriggerChild).gameObject().Layer(), kPassedLayer);
  // Goes one step at a time so that the checks below see the moment the bird comes out, before the
  // tube is put away. The cap of 30 steps ends the loop if the pull never stops.
  for (int frame = 0; frame < 30 && bird().enteredVacuum; ++frame) HoldLevel(1.0f, kStep);
  EXPECT_FALSE(bird().enteredVacuum);
  EXPECT_FLOAT_EQ(bird().GetMovementSpeed(), speed);
  EXPECT_EQ(manager().score, 1);
  EXPECT_EQ(manager().points, 1);  // no combo point
  EXPECT_NE(bird().currentColorState, colour);
  // The pull took the bird through every coin of the tube.
  EXPECT_EQ(manager().newCollectedCoins, static_cast<int>(tube.coins.size()));
  Seconds(0.1);
  EXPECT_FALSE(tube.coins.front()->ActiveSelf()) << "the first coin taken is put away";
  Seconds(0.3);
  // Back in its pool, the tube shows its coins again for its next use.
  for (const Ref<GameObject>& coin : tube.coins) EXPECT_TRUE(coin->ActiveSelf());
  EXPECT_FALSE(tube.gameObject().ActiveSelf());
  EXPECT_FALSE(tube.playerEnteredVacuum);
  EXPECT_EQ(tube.transform().Child(SlideRing::kEntryTriggerChild).gameObject().Layer(), kDefaultLayer);
  EXPECT_EQ(tube.transform().Child(SlideRing::kExitTriggerChild).gameObject().Layer(), kDefaultLayer);
  EXPECT_EQ(tube.transform().LocalScale(), Vec3(1, 1, 1));
  // The tube was placed at height 1; on its return it takes a new height between -2 and 2.
  EXPECT_LE(std::abs(tube.transform().Position().y), 2);
  EXPECT_EQ(spawner()._objectsInScene, 0);
}

TEST_F(SlideRings, EnteringInAnotherColourEndsTheRunWithoutAPull) {
  SlideRing& tube = PaintedTube(0);
  // The next colour is always a different one, and the remainder wraps the last colour round to 0.
  tube.ChangeColorState((static_cast<int>(bird().currentColorState) + 1) % kColorCount);
  const float speed = bird().GetMovementSpeed();
  HoldLevel(0, 0.6);
  EXPECT_TRUE(manager().gameOver);
  EXPECT_FALSE(bird().enteredVacuum);
  EXPECT_FLOAT_EQ(bird().GetMovementSpeed(), speed);
}

// Tube and bird are held 4 units apart in height, so the bird misses the entry.
TEST_F(SlideRings, GoingRoundTheEntryEndsTheRunAtTheTube) {
  SlideRing& tube = PaintedTube(-2);
  HoldLevel(2, 2.0);
  EXPECT_TRUE(manager().gameOver);
  EXPECT_EQ(manager().diedBecauseOfObstacle, 5);
  // With the entry 3.6 units left of the centre, this asks that the bird got at least 0.5 units
  // beyond it, so the run did not end before the tube.
  EXPECT_GT(BirdX(), tube.transform().Position().x - 3.1f);
}

}  // namespace
}  // namespace plumora::test
