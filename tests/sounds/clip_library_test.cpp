/*
 * Measures the registered clips by their samples: loudness, peaks, silence at the ends, the join
 * of a loop and the rise in pitch. The fixture registers the sounds before each test, and the
 * tests then fetch clips by name from AudioClips. Effects are read from their stored samples,
 * while streamed music has to be rendered first, which Heard does for one lap. Samples are 16-bit
 * with left and right interleaved, so a frame is two entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_clips.h"
#include "platform/audio/loop_player.h"
#include "sounds/game_sounds.h"
#include "support/whole_loop.h"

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

// What the clip sounds like: an effect's samples, one lap of a music loop as it plays.
std::vector<std::int16_t> Heard(const AudioClip& clip) {
  // Streamed music goes through its score and loop start state instead, for Frames() frames, which
  // is exactly one lap.
  if (!clip.IsStreamed()) return clip.Samples();
  return test::PlayedLoop(clip.LoopScore(), clip.LoopStartState(), clip.Frames());
}

// Even indices hold the left channel: {10, 20, 30, 40} gives {10, 30}.
std::vector<int> Left(const std::vector<std::int16_t>& samples) {
  std::vector<int> left;
  for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
  return left;
}

// The mean square is a power, hence 10 and not 20 before the logarithm. A steady 16384 is half of
// full scale and gives about -6 dB; silence gives minus infinity, which fails the loudness check.
double RmsDbfs(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return 10 * std::log10(sum / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

// Sign changes per second over the clip's first `seconds`: rises with the pitch.
double CrossingsPerSecond(const AudioClip& clip, float seconds) {
  const std::vector<int> left = Left(clip.Samples());
  // Stops at the clip's end when it is shorter than the stretch asked for.
  const auto frames = std::min(left.size(), static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
  int crossings = 0;
  // Zero counts as positive, so 5, 0, -3, -1, 2 has two crossings. A plain tone crosses twice per
  // cycle.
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
    const std::vector<std::int16_t> heard = Heard(clip);
    EXPECT_GT(RmsDbfs(heard), -30.0);  // clearly audible
    int peak = 0;
    // As an int the lowest sample, -32768, has a magnitude that fits.
    for (std::int16_t s : heard) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, 32767 * 9 / 10);  // headroom: nothing reaches full scale
  }
  // The loop above finds missing clips; equal counts also catch a registered clip that the list
  // lacks.
  EXPECT_EQ(AudioClips::All().size(), kNamedClips.size());
}

TEST_F(ClipLibrary, EffectsAreTheSameByteForByteEveryTime) {
  for (const ClipRecipe& recipe : SoundEffectRecipes()) {
    SCOPED_TRACE(recipe.name);
    // Builds the effect a second time, so a recipe depending on anything that changes between
    // builds shows up here.
    EXPECT_TRUE(AudioClip(recipe.name, recipe.build).Samples() == AudioClips::Get(recipe.name).Samples());
  }
}

// The music is synthesised as it plays; what it plays is the loop made whole, lap after
// lap, to the last bit (the echo's start is run back until older echoes fade below 2^-32).
TEST_F(ClipLibrary, MusicPlaysSampleForSampleTheLoopMadeWhole) {
  for (const ClipRecipe& recipe : MusicRecipes()) {
    SCOPED_TRACE(recipe.name);
    const AudioClip& clip = AudioClips::Get(recipe.name);
    float loudest = 0;
    const std::vector<std::int16_t> whole = test::WholeLoop(clip.LoopScore(), &loudest);
    // Compared exactly, and printed in hexadecimal so that the score can take over the value
    // without rounding.
    EXPECT_EQ(clip.LoopScore().loudest, loudest) << "the score's loudest sample is now " << std::hexfloat << loudest;
    ASSERT_EQ(static_cast<int>(whole.size()) / 2, clip.Frames());
    // Two laps and 1000 frames more cross the seam twice, so state carried from lap to lap is
    // tested too.
    const std::vector<std::int16_t> played =
        test::PlayedLoop(clip.LoopScore(), clip.LoopStartState(), 2 * clip.Frames() + 1000);
    int differ = 0;
    for (std::size_t i = 0; i < played.size(); ++i) differ += played[i] != whole[i % whole.size()];
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(ClipLibrary, OneShotsStartAndEndInSilence) {
  for (const AudioClip* clip : AudioClips::All()) {
    if (std::find(kLoops.begin(), kLoops.end(), clip->Name()) != kLoops.end()) continue;
    SCOPED_TRACE(clip->Name());
    const auto& s = clip->Samples();
    EXPECT_LE(std::abs(s.front()), 64);
    // The last frame's left sample; back() is its right one.
    EXPECT_LE(std::abs(s[s.size() - 2]), 64);
    EXPECT_LE(std::abs(s.back()), 64);
  }
}

TEST_F(ClipLibrary, LoopsJoinWithoutAClick) {
  for (const std::string& name : kLoops) {
    SCOPED_TRACE(name);
    const std::vector<int> left = Left(Heard(AudioClips::Get(name)));
    std::vector<int> steps;
    for (std::size_t i = 1; i < left.size(); ++i) steps.push_back(std::abs(left[i] - left[i - 1]));
    // Puts the 99th percentile step in its place without a full sort: of 200 steps, the one at
    // index 198. The jump from the last sample to the first may be no larger than that.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(left.front() - left.back()), typical);
  }
}

TEST_F(ClipLibrary, CoinStepsRiseInPitch) {
  double previous = 0;
  for (const char* name : {"coin_audio_0", "coin_audio_1", "coin_audio_2", "coin_audio_3"}) {
    const double crossings = CrossingsPerSecond(AudioClips::Get(name), 0.2f);
    // At least 5% more crossings than the step before: after 1000 the next needs over 1050.
    EXPECT_GT(crossings, previous * 1.05) << name;
    previous = crossings;
  }
}

}  // namespace
}  // namespace plumora
