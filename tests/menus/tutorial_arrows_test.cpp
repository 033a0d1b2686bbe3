// The run's tutorial in "Game": arrows on the first rings of the bird's colour.
#include <gtest/gtest.h>

#include <vector>

#include "course/ring.h"
#include "platform/core/engine.h"
#include "progress/tutorial.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "support/run_scene.h"

namespace plumora::test {
namespace {

class RunTutorial : public RunScene {
 protected:
  /// The rings of pairs out in the run.
  std::vector<Ring*> RingsOut() {
    std::vector<Ring*> rings;
    engine().FindObjectsOfType(rings);
    return rings;
  }
};

// The first obstacle of a run is an easy ring pair, painted for the bird at once.
TEST_F(RunTutorial, TheFirstRingOfTheBirdsColourShowsArrowsBothWaysAndTheOtherNone) {
  ASSERT_NE(Tutorial::instance.Get(), nullptr);
  const std::vector<Ring*> rings = RingsOut();
  ASSERT_EQ(rings.size(), 2u);
  for (Ring* ring : rings) {
    const bool birds = ring->currentColorState == bird().currentColorState;
    EXPECT_EQ(ring->upArrows->ActiveSelf(), birds);
    EXPECT_EQ(ring->downArrows->ActiveSelf(), birds);
  }
  EXPECT_EQ(SpawnManager::instance->tutorialEasyCurrent, 1);
}

TEST_F(RunTutorial, AHardRingGetsTheArrowsFromAboveOnly) {
  Ring& ring = *RingsOut().front();
  Ring::ResetDefaultRing(&ring);
  Tutorial::instance->DisplayLineRing(ring, false);
  EXPECT_TRUE(ring.upArrows->ActiveSelf());
  EXPECT_FALSE(ring.downArrows->ActiveSelf());
}

TEST_F(RunTutorial, RingsPastTheBudgetGetNoArrows) {
  Restart();
  engine().LoadSceneNow("Game");
  SpawnManager::instance->tutorialEasyCount = 0;
  Frames(1);
  ASSERT_EQ(RingsOut().size(), 2u);
  for (Ring* ring : RingsOut()) EXPECT_FALSE(ring->upArrows->ActiveSelf());
  EXPECT_EQ(SpawnManager::instance->tutorialEasyCurrent, 0);
}

TEST_F(RunTutorial, ASecondTutorialTakesItselfAway) {
  Tutorial* first = Tutorial::instance.Get();
  auto* second = engine().CreateObject("Tutorial")->AddComponent<Tutorial>();
  const Ref<Tutorial> watched(second);
  Frames(2);
  EXPECT_EQ(Tutorial::instance.Get(), first);
  EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace plumora::test
