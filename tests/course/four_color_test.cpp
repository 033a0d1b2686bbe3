/*
 * Flies the bird into the obstacles that show four colours at once, a wall of stacked parts and a
 * circle of elements, and checks the score, the end of the run and what is still active. The
 * fixture clears the course first, so the obstacle a test places is the one PaintNext reaches.
 * Obstacles get a frame before they are painted, and colours are looked up afterwards because the
 * deal is random. The slow motion tests instead redraw a circle's colours by hand and count the
 * pickups that appear.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/physics_layers.h"
#include "course/color_deal.h"
#include "course/four_circle.h"
#include "course/four_circle_collision.h"
#include "course/four_color_line.h"
#include "course/four_color_line_collision.h"
#include "course/slow_motion_collision_handler.h"
#include "course_scene.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/random/random.h"
#include "platform/time/clock.h"
#include "progress/power_up.h"
#include "progress/power_ups_manager.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include <vector>
#include <cmath>

namespace plumora::test {
namespace {

class FourColours : public CourseScene {
 protected:
  void SetUp() override {
    CourseScene::SetUp();
    ClearCourse();
  }

  static Colors PartColour(GameObject& part) { return part.GetComponent<FourColorLineCollision>()->currentColorState; }
  static Colors ElementColour(GameObject& e) { return e.GetComponent<FourCircleCollision>()->currentColorState; }

  // A wall 1.5 units ahead, through its first frame, painted for the bird.
  FourColorLine& PaintedWall() {
    FourColorLine& wall = PlaceFourColorLine(BirdX() + 1.5f);
    Frames();
    PaintNext();
    return wall;
  }

  // If no part matches, the failure is recorded and the first part returned, so the caller still
  // has a valid reference to go on with.
  GameObject& PartOf(FourColorLine& wall, Colors colour) {
    for (const Ref<GameObject>& part : wall.colorObjects) {
      if (PartColour(*part) == colour) return *part;
    }
    ADD_FAILURE() << "no part of colour " << static_cast<int>(colour);
    return *wall.colorObjects.front();
  }
};

// The fixed seed repeats the same 200 deals on every run. A multiset keeps duplicates, so a colour
// dealt twice shows up as well as a missing one.
TEST(ColorDeal, FourPartsAlwaysGetEachColourOnce) {
  Random::Seed(3);
  for (int round = 0; round < 200; ++round) {
    std::multiset<int> dealt;
    DealColors(kColorCount, [&](int, int colour) { dealt.insert(colour); });
    EXPECT_EQ(dealt, (std::multiset<int>{0, 1, 2, 3}));
  }
}

TEST_F(FourColours, TheWallFillsTheViewAQuarterEachTopToBottom) {
  FourColorLine& wall = PaintedWall();
  const float half = -PlayerController::downPoint.y;
  for (int i = 0; i < 4; ++i) {
    // Each part is half / 2 tall and its centre lies half / 4 below its upper edge. With a half
    // height of 4 the centres are at 3, 1, -1 and -3.
    const float expected = half - half / 4 - static_cast<float>(i) * half / 2;
    EXPECT_NEAR(wall.colorObjects[static_cast<std::size_t>(i)]->transform().Position().y, expected, 1e-4f) << i;
  }
}

TEST_F(FourColours, LeavingThePartOfTheBirdsColourScoresEitherWay) {
  for (bool backwards : {false, true}) {
    FourColorLine& wall = PaintedWall();
    const float y = PartOf(wall, bird().currentColorState).transform().Position().y;
    // Read anew on each pass, because the point from the first pass is still on the score in the
    // second.
    const int score = manager().score;
    if (backwards) {
      // Into the part, then back out the way it came.
      HoldLevel(y, 0.55);
      // One unit back puts the bird outside the part on the side it entered from; the frames that
      // follow let the physics notice that it left.
      PutBird({BirdX() - 1, y});
      Frames(2);
    } else {
      HoldLevel(y, 1.2);
    }
    EXPECT_EQ(manager().score, score + 1) << backwards;
    EXPECT_FALSE(wall.gameObject().ActiveSelf());
    EXPECT_FALSE(manager().gameOver);
  }
}

TEST_F(FourColours, ThePartOfAnotherColourOrTheBorderWithOneEndsTheRun) {
  for (bool border : {false, true}) {
    ClearCourse();
    // The first pass ends the run, so the second needs the game over, pause and time scale states
    // put back before it can fly.
    manager().SetGameOver(false);
    manager().SetGamePaused(false);
    Time::SetTimeScale(1);
    FourColorLine& wall = PaintedWall();
    GameObject& mine = PartOf(wall, bird().currentColorState);
    const std::size_t index = static_cast<std::size_t>(&mine == wall.colorObjects[0].Get() ? 1 : 0);
    GameObject& other = *wall.colorObjects[index];
    const float y = border ? (mine.transform().Position().y + other.transform().Position().y) / 2
                           : other.transform().Position().y;
    if (border && index == 1) continue;  // the two are not neighbours
    HoldLevel(y, 0.8);
    EXPECT_TRUE(manager().gameOver) << border;
  }
}

TEST_F(FourColours, TheElementOfTheBirdsColourScoresAtOnceAndTheCircleGoesAfterAThirdOfASecond) {
  FourCircle& circle = PlaceFourCircle(BirdX() + 4);
  // Without rotation, element 2 stays in the bird's path at height 0.
  circle.speed = 0;
  Frames();
  PaintNext();
  Frames();
  // A still circle: element 2 is on the near side, at mid height.
  GameObject* mine = circle.elements[2].Get();
  // The bird takes the element's colour rather than the other way round, so the test works for
  // whatever colours were dealt.
  bird().currentColorState = ElementColour(*mine);
  int frames = 0;
  while (manager().score == 0 && frames++ < 60) HoldLevel(0, kStep);
  EXPECT_EQ(manager().score, 1);
  EXPECT_EQ(mine->Layer(), kPassedLayer);
  // The loop above advances one frame at a time and stops on the frame that scores. The count from
  // there is therefore exact: still out after 14 frames, gone on the fifteenth.
  Frames(14);
  EXPECT_TRUE(circle.gameObject().ActiveSelf());
  Frames();
  EXPECT_FALSE(circle.gameObject().ActiveSelf());
}

TEST_F(FourColours, AnElementOfAnotherColourEndsTheRun) {
  FourCircle& circle = PlaceFourCircle(BirdX() + 3);
  circle.speed = 0;
  Frames();
  PaintNext();
  Frames();
  // Straight at the left element of a still circle.
  GameObject* left = circle.elements[2].Get();
  if (ElementColour(*left) == bird().currentColorState) bird().ChangeState();
  // One colour change should be enough to make the two differ; this confirms it before the flight,
  // as a match would score instead.
  ASSERT_NE(ElementColour(*left), bird().currentColorState);
  HoldLevel(0, 1.0);
  EXPECT_TRUE(manager().gameOver);
  EXPECT_EQ(manager().score, 0);
}

TEST_F(FourColours, FlyingPastACircleEndsTheRunTwoUnitsBeyondItsEdge) {
  FourCircle& circle = PlaceFourCircle(BirdX() + 3);
  Frames();
  const float x = circle.transform().Position().x + circle.radius + circle.xRadiusOffset + 2;
  // The frame itself carries the bird forward, so the 0.05 left before the limit has to be more
  // than one frame's flight. The second put starts 0.1 beyond the limit.
  PutBird({x - 0.05f, 4.5f});
  Frames();
  EXPECT_FALSE(manager().gameOver);
  PutBird({x + 0.1f, 4.5f});
  Frames();
  EXPECT_TRUE(manager().gameOver);
}

class SlowMotionPickups : public FourColours {
 protected:
  void SetUp() override {
    FourColours::SetUp();
    // This flag is static and outlives a test, so a pickup left from an earlier one would block
    // new ones here.
    FourCircle::powerUpIsInScene = false;
    PowerUpsManager::Instance();
    Frames();  // the upgrade table is read at its first frame
  }

  // Overwrites the value at the record's current level. Call it after SetUp, whose last frame
  // reads the table.
  void SetFrequency(float p) {
    PowerUp& record = PowerUpsManager::RegisteredInstance()->powerUpData->powerUps[1];
    record.powerUpValues[static_cast<std::size_t>(record.currentLevel)] = p;
  }

  std::vector<SlowMotionCollisionHandler*> PickupsOut() {
    std::vector<SlowMotionCollisionHandler*> out;
    engine().FindObjectsOfType(out);
    return out;
  }
};

TEST_F(SlowMotionPickups, NeverWithAFrequencyOfZero) {
  SetFrequency(0);
  FourCircle& circle = PlaceFourCircle(BirdX() + 3);
  Frames();
  // Fifty redraws give a wrongly allowed pickup many chances to appear.
  for (int i = 0; i < 50; ++i) circle.RandomizeColors();
  EXPECT_TRUE(PickupsOut().empty());
  EXPECT_FALSE(FourCircle::powerUpIsInScene);
}

TEST_F(SlowMotionPickups, OneAtATimeFiveUnitsBeyondTheCircleAndNoneWhileTheBirdHoldsACharge) {
  // A frequency of 1 takes chance out: a missing pickup can only come from the held charge or from
  // one being out already.
  SetFrequency(1);
  FourCircle& circle = PlaceFourCircle(BirdX() + 3);
  Frames();
  bird().hasSlowMotion = true;
  circle.RandomizeColors();
  EXPECT_TRUE(PickupsOut().empty());
  bird().hasSlowMotion = false;
  circle.RandomizeColors();
  // The second redraw must add nothing, since the first pickup is still in the scene.
  circle.RandomizeColors();
  const auto out = PickupsOut();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(FourCircle::powerUpIsInScene);
  const Vec3 at = out.front()->transform().Position();
  EXPECT_FLOAT_EQ(at.x, circle.transform().Position().x + 5);
  EXPECT_LE(std::abs(at.y), 4.5f);
}

}  // namespace
}  // namespace plumora::test
