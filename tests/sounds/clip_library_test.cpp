#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_clips.h"
#include "sounds/game_sounds.h"

namespace plumora {
namespace {

// Every clip the audio manager and the scenes ask for.
const std::vector<std::string> kNamedClips = {
    "ui_sound", "flap", "normalPoint", "comboPoint", "birdOnFireComboScore_Sfx", "birdOnFireFinalComboScore_Sfx",
    "coin_audio_0", "coin_audio_1", "coin_audio_2", "coin_audio_3", "explosion", "record", "magnetSfx",
    "slowMotionSfx", "burst_sfx", "ShipFly_Sfx", "ship_arrival_sfx", "ship_gone_sfx", "vacuumSfx",
    "HitEdgeRing_Sfx", "burstChargeFilled", "blockinBars_IN", "blockinBars_OUT", "launch_missile", "wormDie1",
    "wormDie2", "wormLaugh", "buyBird_Sfx", "powerUpUpgrade", "menuMusic", "gameMusic"};

// The loops: they must join their end to their start without a click.
const std::vector<std::string> kLoops = {"menuMusic", "gameMusic", "ShipFly_Sfx"};

std::vector<int> Left(const AudioClip& clip) {
  std::vector<int> left;
  for (std::size_t i = 0; i < clip.Samples().size(); i += 2) left.push_back(clip.Samples()[i]);
  return left;
}

double RmsDbfs(const AudioClip& clip) {
  double sum = 0;
  for (std::int16_t s : clip.Samples()) sum += static_cast<double>(s) * s;
  return 10 * std::log10(sum / static_cast<double>(clip.Samples().size()) / (32768.0 * 32768.0));
}

// Sign changes per second over the clip's first `seconds`: rises with the pitch.
double CrossingsPerSecond(const AudioClip& clip, float seconds) {
  const std::vector<int> left = Left(clip);
  const auto frames = std::min(left.size(), static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
  int crossings = 0;
  for (std::size_t i = 1; i < frames; ++i) crossings += (left[i - 1] < 0) != (left[i] < 0);
  return static_cast<double>(crossings) / seconds;
}

class ClipLibrary : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameSounds(); }
};

TEST_F(ClipLibrary, HasEveryNamedClipAudibleAndUnclipped) {
  for (const std::string& name : kNamedClips) {
    SCOPED_TRACE(name);
    const AudioClip& clip = AudioClips::Get(name);
    EXPECT_EQ(clip.Name(), name);
    EXPECT_GT(clip.Length(), 0.02f);
    EXPECT_LT(clip.Length(), 31.0f);
    EXPECT_GT(RmsDbfs(clip), -30.0);  // clearly audible
    int peak = 0;
    for (std::int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, 32767 * 9 / 10);  // headroom: nothing reaches full scale
  }
  EXPECT_EQ(AudioClips::All().size(), kNamedClips.size());
}

TEST_F(ClipLibrary, IsTheSameByteForByteEveryTime) {
  const auto again = AudioClips::Build();
  ASSERT_EQ(again.size(), AudioClips::All().size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(again[i]->Name());
    EXPECT_EQ(again[i]->Name(), AudioClips::All()[i]->Name());
    EXPECT_TRUE(again[i]->Samples() == AudioClips::All()[i]->Samples());
  }
}

TEST_F(ClipLibrary, OneShotsStartAndEndInSilence) {
  for (const auto& clip : AudioClips::All()) {
    if (std::find(kLoops.begin(), kLoops.end(), clip->Name()) != kLoops.end()) continue;
    SCOPED_TRACE(clip->Name());
    const auto& s = clip->Samples();
    EXPECT_LE(std::abs(s.front()), 64);
    EXPECT_LE(std::abs(s[s.size() - 2]), 64);
    EXPECT_LE(std::abs(s.back()), 64);
  }
}

TEST_F(ClipLibrary, LoopsJoinWithoutAClick) {
  for (const std::string& name : kLoops) {
    SCOPED_TRACE(name);
    const std::vector<int> left = Left(AudioClips::Get(name));
    std::vector<int> steps;
    for (std::size_t i = 1; i < left.size(); ++i) steps.push_back(std::abs(left[i] - left[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(left.front() - left.back()), typical);
  }
}

TEST_F(ClipLibrary, CoinStepsRiseInPitch) {
  double previous = 0;
  for (const char* name : {"coin_audio_0", "coin_audio_1", "coin_audio_2", "coin_audio_3"}) {
    const double crossings = CrossingsPerSecond(AudioClips::Get(name), 0.2f);
    EXPECT_GT(crossings, previous * 1.05) << name;
    previous = crossings;
  }
}

}  // namespace
}  // namespace plumora
