#include <gtest/gtest.h>

#include <numbers>

#include "modes_scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "run/player_controller.h"

namespace plumora::test {
namespace {

constexpr double kMagnetSeconds = 3 * std::numbers::pi;

class Magnet : public ModesScene {
 protected:
  void SetUp() override {
    ModesScene::SetUp();
    ClearCourse();
    Hover(0);
  }
  bool WaveShown(const Ref<SpriteRenderer>& wave) { return wave->IsEnabled(); }
};

struct ClockCase {
  const char* name;
  float timeScale;
  double pausedSeconds;  // play halted (the pause menu) for this long on the way
};

TEST_F(Magnet, LastsThreePiRealSecondsOfPlayInSlowMotionTooAndStandsStillWhilePaused) {
  for (const ClockCase& c : {ClockCase{"normal speed", 1, 0}, ClockCase{"slow motion", 0.7f, 0},
                             ClockCase{"paused for 2 s", 1, 2}}) {
    SCOPED_TRACE(c.name);
    Load();
    ClearCourse();
    Hover(0);
    Time::SetTimeScale(c.timeScale);
    bird().AssimilatePowerUpOn();
    EXPECT_EQ(Played("magnetSfx"), 1);
    EXPECT_TRUE(WaveShown(bird().wave1));
    EXPECT_FALSE(WaveShown(bird().wave2));
    if (c.pausedSeconds > 0) {
      manager().PauseGame();
      Seconds(c.pausedSeconds);
      manager().PauseGame();
    }
    Seconds(0.5);
    EXPECT_TRUE(WaveShown(bird().wave2));  // past pi / 8 s, the second wave follows
    Seconds(kMagnetSeconds - 0.5 - 0.05);
    EXPECT_TRUE(bird().IsAssimilatePowerUp());
    Seconds(0.1);
    EXPECT_FALSE(bird().IsAssimilatePowerUp());
    EXPECT_FALSE(WaveShown(bird().wave1));
    EXPECT_FALSE(WaveShown(bird().wave2));
    EXPECT_EQ(bird().assimilatePowerTimePassed, 0);
  }
}

TEST_F(Magnet, ASecondPickupWhileOnStartsTheTimeAgain) {
  bird().AssimilatePowerUpOn();
  Seconds(5);
  bird().AssimilatePowerUpOn();
  Seconds(kMagnetSeconds - 0.1);
  EXPECT_TRUE(bird().IsAssimilatePowerUp());
  Seconds(0.2);
  EXPECT_FALSE(bird().IsAssimilatePowerUp());
}

TEST_F(Magnet, TheWavesSwellFromTheBirdAndFade) {
  bird().AssimilatePowerUpOn();
  Frames();  // t = 0: the first wave at its widest, fully shown
  const SpriteRenderer& wave = *bird().wave1.Get();
  EXPECT_FLOAT_EQ(wave.transform().LocalScale().x, 1.5f);
  EXPECT_FLOAT_EQ(wave.color.a, 1);
  // A quarter of its period later (1.5 t = pi / 2) it has shrunk into the bird, unseen.
  Seconds(std::numbers::pi / 3);
  EXPECT_NEAR(wave.transform().LocalScale().x, 0, 0.01f);
  EXPECT_NEAR(wave.color.a, 0, 0.01f);
}

}  // namespace
}  // namespace plumora::test
