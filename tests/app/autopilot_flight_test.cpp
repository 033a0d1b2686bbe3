// The autopilot predicts the bird from the bird's own values: a bird retuned in play is
// still flown well.
#include <gtest/gtest.h>

#include "run/game_manager.h"
#include "run/player_controller.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora {
namespace {

TEST(AutopilotFlight, FliesABirdWhoseFlapWasRetuned) {
  const test::FreshProgress progress;
  test::SceneHarness game;
  game.Restart(3, true);
  game.LoadScene("Game");
  // A stronger flap: a pilot that still planned with the scene's flap (6.2) would fly too
  // high over the rings and die within the stretch.
  auto* bird = game.engine().FindWithTag("Player")->GetComponent<PlayerController>();
  bird->jumpValue = 7.0f;
  game.Frames(60 * 40, 1.0 / 60.0);
  const GameManager* run = GameManager::instance.Get();
  ASSERT_NE(run, nullptr);
  EXPECT_FALSE(run->alreadyRevived) << "died at a score of " << run->score;
  EXPECT_GE(run->score, 8);
}

}  // namespace
}  // namespace plumora
