// The run's keys and its pause when the game goes to the background.
#include <gtest/gtest.h>

#include "platform/script/input_actions.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "support/run_scene.h"

namespace plumora::test {
namespace {

class RunControls : public RunScene {
 protected:
  // Runs two frames after the tap, so a test's next line sees what the key did and not the state
  // before it.
  void Key(plumora::Key key) {
    engine().GetModule<InputActions>()->TapKey(key);
    Frames(2);
  }
};

TEST_F(RunControls, EscapePausesAndResumesAndEnterReplaysFromTheGameOverPanel) {
  Key(plumora::Key::Escape);
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_TRUE(Shown("pause_Panel"));
  EXPECT_EQ(Time::TimeScale(), 0);
  Key(plumora::Key::Return);
  EXPECT_FALSE(manager().gamePaused) << "Enter resumes too";

  manager().GameOver();
  Key(plumora::Key::Escape);
  EXPECT_TRUE(Shown("revivePanel")) << "no way back before the skip button shows";
  // Escape has left the revive panel up, so the run gets there by waiting: after 5.5 seconds the
  // game-over panel must show. Return is pressed only then, because the same key resumes a paused
  // run.
  Seconds(5.5);
  ASSERT_TRUE(Shown("gameOverPanel"));
  Key(plumora::Key::Return);
  EXPECT_EQ(engine().ActiveScene(), "Game");
  EXPECT_FALSE(manager().gameOver) << "a new run";
}

TEST_F(RunControls, GoingToTheBackgroundPausesARunInPlayOnly) {
  engine().SendApplicationPause(true);
  // The game is back in front before a frame has run, and the expectations below still want the
  // pause: coming back does not resume the run.
  engine().SendApplicationPause(false);
  Frames();
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_TRUE(Shown("pause_Panel"));

  Load();
  manager().GameOver();
  Seconds(5.5);
  ASSERT_TRUE(Shown("gameOverPanel"));
  engine().SendApplicationPause(true);
  Frames();
  EXPECT_FALSE(Shown("pause_Panel")) << "the game-over panel stays as it is";
}

}  // namespace
}  // namespace plumora::test
