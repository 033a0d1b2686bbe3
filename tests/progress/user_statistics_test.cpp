// The play statistics in the real "Game" scene: read at the first frame, counted by the
// bird's flaps, written back at a quit and when the game goes to the background.
#include <gtest/gtest.h>

#include <string>

#include "common/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/storage/stored_settings.h"
#include "progress/user_statistics.h"
#include "support/run_scene.h"

namespace plumora::test {
namespace {

constexpr const char* kKeys[] = {"flap", "swish", "sliding_ring", "ship_mode", "kill_woplan", "double_coins", "revive"};

class Statistics : public RunScene {
 protected:
  UserStatistics& statistics() { return *UserStatistics::RegisteredInstance(); }
};

TEST_F(Statistics, AFirstQuitStoresAllSevenCountsAtZero) {
  for (const char* key : kKeys) EXPECT_FALSE(StoredSettings::HasKey(key)) << key;
  engine().SendApplicationQuit();
  for (const char* key : kKeys) {
    EXPECT_TRUE(StoredSettings::HasKey(key)) << key;
    EXPECT_EQ(StoredSettings::GetInt(key, -1), 0) << key;
  }
}

TEST_F(Statistics, CountsAreReadAtTheFirstFrameAndGrowFromThere) {
  for (int i = 0; i < 7; ++i) StoredSettings::SetInt(kKeys[i], 10 * (i + 1));
  Load();
  EXPECT_EQ(statistics().Flap, 10);
  EXPECT_EQ(statistics().Revive, 70);
  for (int i = 0; i < 3; ++i) statistics().UpdateFlaps();
  engine().SendApplicationQuit();
  EXPECT_EQ(StoredSettings::Get(keys::flap), 13);
  EXPECT_EQ(StoredSettings::Get(keys::revive), 70);
}

TEST_F(Statistics, EachFlapOfTheBirdCountsAndGoingToTheBackgroundStoresTheCount) {
  for (int tap = 0; tap < 2; ++tap) {
    Tap();
    Frames(10);
  }
  EXPECT_EQ(statistics().Flap, 2);
  EXPECT_EQ(StoredSettings::Get(keys::flap), 0) << "nothing is written while the game plays";
  engine().SendApplicationPause(true);
  EXPECT_EQ(StoredSettings::Get(keys::flap), 2);
}

// The counts live in one object for the whole game, whatever scenes come and go.
TEST_F(Statistics, TheCountsOutliveASceneLoad) {
  statistics().UpdateFlaps();
  engine().LoadSceneNow("Game");
  Frames(2);
  EXPECT_EQ(statistics().Flap, 1);
}

TEST_F(Statistics, AQuitBeforeTheFirstFrameLeavesTheStoredCounts) {
  StoredSettings::SetInt("flap", 42);
  Restart();
  engine().LoadSceneNow("Game");
  engine().SendApplicationQuit();
  EXPECT_EQ(StoredSettings::Get(keys::flap), 42);
}

}  // namespace
}  // namespace plumora::test
