#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "course/color_line.h"
#include "course_scene.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {
namespace {

class ColorLines : public CourseScene {
 protected:
  void SetUp() override {
    CourseScene::SetUp();
    ClearCourse();
  }

  float Y(const ColorLine& line) const { return line.transform().Position().y; }
};

TEST_F(ColorLines, AFullSweepTakesFiveSecondsAndTheGapStaysOnScreen) {
  ColorLine& line = PlaceColorLine(bird().transform().Position().x + 40);
  line.MakeMovingLine();
  Frames();
  const float h = line._boxCollider2D->Bounds().Size().y;
  EXPECT_FLOAT_EQ(line._maxPoint, -PlayerController::downPoint.y - h / 2);
  EXPECT_FLOAT_EQ(line._minPoint, PlayerController::downPoint.y + h / 2);
  // Up to the top, then down: from the top to the bottom takes 5 s, wherever it started.
  int frames = 0;
  while (Y(line) < line._maxPoint && frames++ < 400) HoldLevel(0, kStep);
  ASSERT_FLOAT_EQ(Y(line), line._maxPoint);
  HoldLevel(0, 2.5);
  EXPECT_NEAR(Y(line), (line._maxPoint + line._minPoint) / 2, 0.1f);
  HoldLevel(0, 2.5);
  EXPECT_NEAR(Y(line), line._minPoint, 0.05f);
}

TEST_F(ColorLines, AStartAtTheTopReachesItInOneFrameAndTurnsTheNext) {
  ColorLine& line = PlaceColorLine(bird().transform().Position().x + 40);
  line.MakeMovingLine();
  line._startPoint = line._maxPoint;
  line._duration = 0;
  HoldLevel(0, kStep);  // its first frame: Start, then the first glide
  EXPECT_FLOAT_EQ(Y(line), line._maxPoint);
  HoldLevel(0, kStep);
  EXPECT_EQ(line._startPoint, line._maxPoint);
  EXPECT_EQ(line._targetPoint, line._minPoint);
  EXPECT_FLOAT_EQ(line._duration, 5);
  EXPECT_LT(Y(line), line._maxPoint);
}

TEST_F(ColorLines, AnyColourPassingTheGapScoresRecoloursAndSendsTheLineBack) {
  for (int colour = 0; colour < kColorCount; ++colour) {
    ColorLine& line = PlaceColorLine(bird().transform().Position().x + 1);
    line.ChangeColorState((colour + 1) % kColorCount);  // never the bird's: it does not matter
    bird().currentColorState = static_cast<Colors>(colour);
    const int score = manager().score;
    HoldLevel(0, 0.9);
    EXPECT_EQ(manager().score, score + 1) << colour;
    EXPECT_NE(static_cast<int>(bird().currentColorState), colour);
    EXPECT_FALSE(line.gameObject().ActiveSelf());
    EXPECT_EQ(line.transform().Position(), Vec3(0, 0, 0));
  }
  EXPECT_FALSE(manager().gameOver);
  EXPECT_EQ(spawner()._objectsInScene, 0);
}

TEST_F(ColorLines, ABlackBarEndsTheRunOnce) {
  for (bool over : {false, true}) {
    ClearCourse();
    manager().SetGameOver(over);  // an ended run whose time still runs, as after a revive's second death
    PlaceColorLine(bird().transform().Position().x + 1);
    Log::ClearCapture();
    HoldLevel(3.5f, 0.6);  // the gap sits at mid height, 2 units tall
    EXPECT_EQ(Log::Count(LogLevel::Info, "GameOver"), over ? 0 : 1) << over;
    EXPECT_TRUE(manager().gameOver);
    if (!over) {
      manager().SetGameOver(false);
      manager().SetGamePaused(false);
      Time::SetTimeScale(1);
    }
  }
}

TEST_F(ColorLines, AtTimeScaleZeroLinesStandAndThePassWaits) {
  ColorLine& line = PlaceColorLine(bird().transform().Position().x + 1);
  line.MakeMovingLine();
  Frames(2);
  // Keep the bird in the middle of the gliding gap until it is just clear of the trigger.
  const float clear = line.transform().Position().x + 0.2f + 0.3f;
  for (int frame = 0; frame < 200 && bird().transform().Position().x < clear; ++frame) {
    PutBird({bird().transform().Position().x, Y(line)});
    Frames();
  }
  // The bird has just left the gap: its delayed score is on the way.
  Time::SetTimeScale(0);
  const float y = Y(line);
  HoldLevel(bird().transform().Position().y, 0.6);
  EXPECT_EQ(Y(line), y);
  EXPECT_EQ(manager().score, 0);
  EXPECT_TRUE(line.gameObject().ActiveSelf());
  Time::SetTimeScale(1);
  HoldLevel(bird().transform().Position().y, 0.2);
  EXPECT_EQ(manager().score, 1);
  EXPECT_FALSE(line.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace plumora::test
