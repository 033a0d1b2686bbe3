// An ad service that takes a video and never answers (a phone's SDK that hangs) leaves the
// game playable: nothing waits for it.
#include <gtest/gtest.h>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/script/input_actions.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "scenes/scene_list.h"
#include "services/phone_ad_service.h"
#include "support/fresh_progress.h"

namespace plumora::test {
namespace {

// Takes each video and only counts it, reporting no result, so whatever waits for the outcome is
// left waiting.
class SilentAdService : public PhoneAdService {
 public:
  int shows = 0;

 protected:
  void StartShow(std::string_view) override { ++shows; }
};

class SilentAds : public ::testing::Test {
 protected:
  void SetUp() override {
    silent_ = &engine_.AddModule<SilentAdService>();
    AddFrontEndModules(engine_, Options{.headless = true});
    RegisterScenes(engine_);
    actions_ = engine_.GetModule<InputActions>();
  }
  /// Runs frames until the widget `name` takes touches; false when it does not come.
  bool Until(std::string_view name, int frames) {
    // Readiness is checked before each frame, so a widget that is already ready costs no frame and
    // a missing one ends the wait after `frames` steps.
    for (int i = 0; i < frames && !actions_->IsReady(name); ++i) engine_.Frame(kStep);
    return actions_->IsReady(name);
  }
  bool Click(std::string_view name) {
    const ActionResult clicked = actions_->Click(name);
    EXPECT_TRUE(clicked.Ok()) << name << ": " << clicked.error;
    engine_.RunFrames(2, kStep);
    return clicked.Ok();
  }

  static constexpr double kStep = 0.02;
  FreshProgress progress_;
  // Declared after progress_, so it is destroyed first, while the progress fixture still exists.
  Engine engine_;
  SilentAdService* silent_ = nullptr;
  InputActions* actions_ = nullptr;
};

TEST_F(SilentAds, ARunWhoseDoubleCoinVideoNeverAnswersCanStillBeLeftAndPlayedAgain) {
  engine_.LoadSceneNow("Game");
  // 600 frames of 0.02 s give the run up to 12 simulated seconds to end by itself, as no input is
  // sent.
  ASSERT_TRUE(Until("reviveSkip", 600));
  ASSERT_TRUE(Click("reviveSkip"));
  ASSERT_TRUE(Until("gameOverPanel/doubleCoinVideoButton", 60));
  ASSERT_TRUE(Click("gameOverPanel/doubleCoinVideoButton"));
  EXPECT_EQ(silent_->shows, 1);
  // Another 12 simulated seconds pass with the video unanswered, and the panel must still take
  // touches.
  engine_.RunFrames(600, kStep);
  EXPECT_TRUE(actions_->IsReady("gameOverPanel/ReplayGame")) << "the panel waits for the video";
  ASSERT_TRUE(Click("gameOverPanel/ReplayGame"));
  engine_.RunFrames(10, kStep);
  const GameManager* run = GameManager::instance.Get();
  // The replayed run must carry nothing over from the hanging video: not over, not paused, and
  // time at normal speed.
  ASSERT_NE(run, nullptr);
  EXPECT_FALSE(run->gameOver);
  EXPECT_FALSE(run->gamePaused);
  EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace plumora::test
