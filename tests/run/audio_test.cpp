/*
 * Checks two text helpers, then how the game's sound follows settings and play. The scene tests
 * act through Music::instance or the game manager and count the events that sound() has recorded,
 * by kind and clip name. Those events pile up from the scene's start, so a test either clears them
 * first or allows for the earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/my_utils.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/stored_settings.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "sounds/music.h"
#include "support/run_scene.h"

namespace plumora::test {
namespace {

class Sound : public RunScene {
 protected:
  void SetUp() override {
    RunScene::SetUp();
    Seconds(0.5);  // the coin sequence counts from the game's start: begin clear of it
  }
};

TEST(MyUtils, NiceFormatNumbersGroupsDigitsByThreeFromTheRight) {
  // Groups are counted from the right, so the leftmost may be shorter: 1234567 leaves a single 1
  // in front.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""}, {"7", "7"}, {"999", "999"}, {"1234", "1'234"}, {"12345", "12'345"},
      {"123456", "123'456"}, {"1234567", "1'234'567"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(MyUtils::NiceFormatNumbers(in), out) << in;
}

TEST(MyUtils, ReturnSizeForTextFieldShrinksPastSixCharacters) {
  // Up to six characters the size is 50, and each one beyond takes off 5: ten characters give 50 -
  // 4 x 5 = 30.
  const std::vector<std::pair<std::string, int>> cases = {{"", 50}, {"123456", 50}, {"1234567", 45}, {"1234567890", 30}};
  for (const auto& [in, size] : cases) EXPECT_EQ(MyUtils::ReturnSizeForTextField(in), size) << in;
}

TEST_F(Sound, FirstLaunchHasEverythingOnAndTheGameMusicPlaying) {
  Music& music = *Music::instance;
  EXPECT_FALSE(music.soundMute);
  EXPECT_FALSE(music.musicMute);
  EXPECT_EQ(music.soundVolume, 1);
  EXPECT_TRUE(music.vibrate);
  EXPECT_TRUE(music.audioSource->IsPlaying());
  // The audio manager starts its track when it is created; the progress store starts the
  // game track from the top once "Game" has loaded.
  EXPECT_EQ(sound().Count(AudioEventType::SourceStarted, "gameMusic"), 2);
}

TEST_F(Sound, StoredSettingsAreReadAtStart) {
  StoredSettings::SetInt("music", 1);
  StoredSettings::SetInt("sound", 1);
  StoredSettings::SetFloat("soundVolume", 0.25f);
  StoredSettings::SetInt("vibrate", 0);
  Load();
  // The instance is looked up after Load, so that the checks read the one in place once the stored
  // values were applied.
  Music& music = *Music::instance;
  EXPECT_TRUE(music.musicMute);
  EXPECT_TRUE(music.soundMute);
  EXPECT_EQ(music.soundVolume, 0.25f);
  EXPECT_EQ(music.audioSource_Ship->Volume(), 0.25f);
  EXPECT_FALSE(music.vibrate);
  EXPECT_FALSE(music.audioSource->IsPlaying());
}

TEST_F(Sound, EffectsRespectTheMuteAndTheVolume) {
  Music& music = *Music::instance;
  struct Case {
    bool mute;
    float volume;
    int heard;
  };
  // The muted case has full volume, so silence there comes from the mute alone; the other case
  // shows the volume reaching the clip.
  for (const Case& c : {Case{true, 1, 0}, Case{false, 0.5f, 1}}) {
    sound().Clear();
    music.SetSoundMute(c.mute);
    music.SetSoundVolume(c.volume);
    // The setter writes to the store at once. The fallback of -1 tells a missing key from a stored
    // 0.
    EXPECT_EQ(StoredSettings::GetInt("sound", -1), c.mute ? 1 : 0);
    Tap();
    Frames(2);
    manager().UpdateScore();
    manager().GotCoin();
    EXPECT_EQ(Played("flap"), c.heard);
    EXPECT_EQ(Played("normalPoint"), c.heard);
    EXPECT_EQ(Played("coin_audio_0"), c.heard);
    if (c.heard > 0) {
      EXPECT_EQ(sound().Last(AudioEventType::OneShot)->volume, c.volume);
    }
  }
}

TEST_F(Sound, MutingMidSequenceLeavesTheCoinSequenceAlone) {
  Music& music = *Music::instance;
  music.PlaySound_CoinCollect({});
  music.PlaySound_CoinCollect({});
  const float last = music.lastTimeCoinCollected;
  music.SetSoundMute(true);
  // A second is long enough to restart the sequence at 0. The counter staying at 1 and the time
  // staying the same show that a muted coin touches neither.
  Seconds(1);
  music.PlaySound_CoinCollect({});
  EXPECT_EQ(music.coinCollectedCounter, 1);
  EXPECT_EQ(music.lastTimeCoinCollected, last);
}

TEST_F(Sound, CoinsInQuickSuccessionRiseAndAPauseStartsOver) {
  Music& music = *Music::instance;
  std::vector<int> clips;
  for (int coin = 0; coin < 5; ++coin) {
    music.PlaySound_CoinCollect({});
    clips.push_back(music.coinCollectedCounter);
    Seconds(0.1);
  }
  // With the 0.1 s that followed the fifth coin, the gap is 0.5 s, which starts the sequence over.
  // Before that the counter climbs to 3 and holds there.
  Seconds(0.4);
  music.PlaySound_CoinCollect({});
  clips.push_back(music.coinCollectedCounter);
  EXPECT_EQ(clips, (std::vector<int>{0, 1, 2, 3, 3, 0}));
}

TEST_F(Sound, MenuMusicGoesOnAndGameMusicRestarts) {
  Music& music = *Music::instance;
  music.PlayMenuMusic();
  // A repeated call leaves the menu track running, hence one start, while each call for the game
  // track starts it afresh and adds one to the count.
  music.PlayMenuMusic();
  EXPECT_EQ(sound().Count(AudioEventType::SourceStarted, "menuMusic"), 1);
  music.PlayGameMusic();
  music.PlayGameMusic();
  const int atStart = 2;  // see FirstLaunchHasEverythingOnAndTheGameMusicPlaying
  EXPECT_EQ(sound().Count(AudioEventType::SourceStarted, "gameMusic"), atStart + 2);
}

TEST_F(Sound, ComboVibratesOnlyWhenAllowed) {
  for (bool allowed : {true, false}) {
    sound().Clear();
    Music::instance->SetVibration(allowed);
    manager().ComboPoint();
    EXPECT_EQ(sound().Count(AudioEventType::Vibration), allowed ? 1 : 0);
  }
}

TEST_F(Sound, TheShipEngineFadesInAndStopsAtOnceOnDeath) {
  Music& music = *Music::instance;
  music.PlayShipFly();
  Frames();
  EXPECT_TRUE(music.audioSource_Ship->IsPlaying());
  // After a single frame the fade has barely begun, so the volume is still below full.
  EXPECT_LT(music.audioSource_Ship->Volume(), 1);
  manager().GameOver();
  EXPECT_FALSE(music.audioSource_Ship->IsPlaying());
  // Stopping also puts the volume back to the player's setting, rather than leaving it at the
  // level the fade had reached.
  EXPECT_EQ(music.audioSource_Ship->Volume(), music.soundVolume);
}

}  // namespace
}  // namespace plumora::test
