/*
 * Checks the burst that throws the bird backwards: which input starts it, how long it lasts, what
 * it resets and how its gauge recharges. The gauge sets the bird's burstActive when full, and the
 * A key or a left swipe then turns that into a burst. Tests skip the 30-second recharge with
 * FillGauge, except the one that measures it. The course is empty and the bird held at height 0,
 * so neither obstacles nor gravity disturb the timing.
 */
#include <gtest/gtest.h>

#include "course/ring.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"
#include "platform/ui/image.h"
#include "modes_scene.h"
#include "run/burst_slider.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {
namespace {

class Burst : public ModesScene {
 protected:
  void SetUp() override {
    ModesScene::SetUp();
    ClearCourse();
    Hover(0);
  }
  BurstSlider& gauge() { return *bird().burstSlider.Get(); }
  /// The gauge fills up, as after its recharge time.
  void FillGauge() {
    // Only the time is set; the gauge itself notices that it is full in the next frame and arms
    // the burst, so that frame must run before any input.
    gauge().currentTime = gauge().chargeTime;
    Frames();
    ASSERT_TRUE(bird().burstActive);
  }
};

struct InputCase {
  const char* name;
  bool gaugeFull;
  bool keyA;
  float swipe;  // pixels along x; 0 for none
  bool bursts;
};

TEST_F(Burst, OnlyTheAKeyOrALongLeftSwipeBurstsAndOnlyWithAFullGauge) {
  // The swipe threshold in pixels. The cases lie 10 pixels either side of it, and the right swipe
  // is as long as the accepted left one, so only its direction rules it out.
  const float quarter = bird().maxInputDrag;
  for (const InputCase& c : {
           InputCase{"A key", true, true, 0, true},
           InputCase{"long left swipe", true, false, -quarter - 10, true},
           InputCase{"short left swipe", true, false, -quarter + 10, false},
           InputCase{"long right swipe", true, false, quarter + 10, false},
           InputCase{"A key, gauge charging", false, true, 0, false},
           InputCase{"long left swipe, gauge charging", false, false, -quarter - 10, false},
       }) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so that a burst or a full gauge from the last one cannot decide
    // this one.
    Load();
    ClearCourse();
    Hover(0);
    if (c.gaugeFull) FillGauge();
    if (c.keyA) {
      input().TapKey(Key::A);
      Frames();
    } else {
      Swipe(c.swipe);
    }
    EXPECT_EQ(bird().burst, c.bursts);
  }
}

TEST_F(Burst, ThrowsTheBirdBackFor03SecondsThenFliesOnWithTheGaugeEmpty) {
  FillGauge();
  const float start = BirdAt().x;
  input().TapKey(Key::A);
  // Just short of the 0.3 s, so the burst must still be on.
  Seconds(0.28);
  EXPECT_TRUE(bird().burst);
  EXPECT_LT(BirdAt().x, start - 0.5f);
  EXPECT_EQ(Played("burst_sfx"), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "3000"));  // the level-0 burst power

  Seconds(0.08);  // 0.3 s from the burst's first physics step, the frame after the key
  EXPECT_FALSE(bird().burst);
  EXPECT_FALSE(bird().burstActive);
  EXPECT_LT(gauge().burstSlider->fillAmount, 0.01f);  // emptied, charging again
  EXPECT_EQ(gauge().burstAnimatorFilled->CurrentStateName(), "Charging");
  const float back = BirdAt().x;
  Seconds(0.2);
  // The bird moves forward again, and the sound count below shows that no second burst began.
  EXPECT_GT(BirdAt().x, back);
  EXPECT_EQ(Played("burst_sfx"), 1);
}

TEST_F(Burst, ClearsTheBehindTheRingCheckOfTheRingPairLastTouched) {
  // A pair far ahead, its rim just touched: the bird stopped, the check armed on both rings.
  Ring& top = *spawner().DequeueObj(SpawnManager::kEasyRingPool)->GetComponent<Ring>();
  Ring& bottom = *spawner().DequeueObj(SpawnManager::kEasyRingPool)->GetComponent<Ring>();
  // The pair is linked both ways, but the bird remembers just one of them; the bottom ring can be
  // cleared only by way of its partner.
  top.brotherRing = &bottom;
  bottom.brotherRing = &top;
  top.playerTouchedCheckBackBound = bottom.playerTouchedCheckBackBound = true;
  bird().lastTouchedRing = &top;
  bird().move = false;
  FillGauge();
  input().TapKey(Key::A);
  Frames(2);  // the key, then the burst's first physics step
  EXPECT_FALSE(top.playerTouchedCheckBackBound);
  EXPECT_FALSE(bottom.playerTouchedCheckBackBound);
  // Past the end of the burst, the bird moves again and has let go of the ring.
  Seconds(0.32);
  EXPECT_TRUE(bird().move);
  EXPECT_EQ(bird().lastTouchedRing.Get(), nullptr);
}

TEST_F(Burst, TheGaugeFillsInScaledTimeAndSaysWhenItIsFull) {
  EXPECT_EQ(gauge().chargeTime, 30);  // the level-0 recharge
  const float before = gauge().burstSlider->fillAmount;
  manager().SetGamePaused(true);
  Time::SetTimeScale(0);
  // Five seconds of frames at time scale 0 must add nothing to the gauge.
  Seconds(5);
  EXPECT_EQ(gauge().burstSlider->fillAmount, before);

  manager().SetGamePaused(false);
  Time::SetTimeScale(1);
  Seconds(15);
  // 15 of 30 seconds is half. The tolerance of 0.01 allows for 0.3 s of charge, such as the few
  // frames run before.
  EXPECT_NEAR(gauge().burstSlider->fillAmount, 0.5f, 0.01f);
  EXPECT_FALSE(bird().burstActive);
  // 30.1 s in all, just past the recharge time.
  Seconds(15.1);
  EXPECT_TRUE(bird().burstActive);
  EXPECT_EQ(gauge().burstSlider->fillAmount, 1);
  EXPECT_EQ(Played("burstChargeFilled"), 1);
  Seconds(2);
  EXPECT_EQ(gauge().burstAnimatorFilled->CurrentStateName(), "Ready");
  // A gauge that stays full does not announce itself again.
  EXPECT_EQ(Played("burstChargeFilled"), 1);
}

}  // namespace
}  // namespace plumora::test
