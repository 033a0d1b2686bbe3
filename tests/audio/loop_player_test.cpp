#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/loop_player.h"
#include "support/whole_loop.h"

namespace plumora {
namespace {

using synth::Note;
using synth::Score;
using synth::Wave;

// Small loops (half a second) with what makes playing as it goes hard: notes that ring past
// the end into the next lap, notes written out of time order (the order fixes each sample's
// sum), both buses, a ping-pong echo.
struct LoopCase {
  std::string name;
  Score score;
};

const Note kLow{.start = 0.45f, .length = 0.1f, .frequency = 110, .wave = Wave::Saw,
                .envelope = {.decay = 0.2f, .sustain = 0.5f, .release = 0.04f}, .volume = 0.4f,
                .filter = synth::Filter::LowPass, .cutoff = 900, .cutoffEnd = 300};
const Note kBlip{.start = 0.02f, .length = 0.03f, .frequency = 880, .glideTo = 660, .pan = -0.5f,
                 .fmRatio = 2, .fmIndex = 1.5f, .fmDecay = 0.02f};
const Note kHiss{.start = 0.1f, .length = 0.05f, .wave = Wave::Noise, .volume = 0.2f,
                 .filter = synth::Filter::BandPass, .cutoff = 3000, .seed = 5};
const Note kLate{.start = 0.48f, .length = 0.03f, .frequency = 660, .detuneCents = 9, .vibratoHz = 6,
                 .vibratoSemitones = 0.5f};

std::vector<LoopCase> Cases() {
  return {
      {"tails past the end", Score{.seconds = 0.5f, .dry = {kLow, kBlip}, .echo = {.delaySeconds = 0.02f}}},
      {"echo out of order", Score{.seconds = 0.5f, .echoed = {kLate, kHiss, kBlip},
                                  .echo = {.delaySeconds = 0.012f, .feedback = 0.3f, .wet = 0.5f}}},
      {"both buses, ping-pong", Score{.seconds = 0.5f, .dry = {kHiss, kLow}, .echoed = {kBlip, kLate},
                                      .echo = {.delaySeconds = 0.015f, .feedback = 0.35f, .wet = 0.4f,
                                               .pingPong = true}}},
  };
}

int Differing(const std::vector<std::int16_t>& played, const std::vector<std::int16_t>& lap) {
  int differ = 0;
  for (std::size_t i = 0; i < played.size(); ++i) differ += played[i] != lap[i % lap.size()];
  return differ;
}

TEST(LoopPlayer, PlaysLapAfterLapWhatTheWholeLoopHolds) {
  for (LoopCase c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<std::int16_t> whole = test::WholeLoop(c.score, &c.score.loudest);
    const synth::LoopStart start = synth::MakeLoopStart(c.score);
    const int lap = static_cast<int>(whole.size() / 2);
    for (int block : {1, 17, 1024}) {
      SCOPED_TRACE("blocks of " + std::to_string(block));
      EXPECT_EQ(Differing(test::PlayedLoop(c.score, start, 3 * lap, block), whole), 0);
    }
  }
}

// An echo that remembers further back than its loop (the whole loop, made with one lap of
// echo ahead, has not settled either): the first lap is already as every lap after it.
TEST(LoopPlayer, StartsAsItGoesOnWhenTheEchoOutlastsTheLoop) {
  Score score{.seconds = 0.2f, .echoed = {kBlip, kHiss},
              .echo = {.delaySeconds = 0.03f, .feedback = 0.6f, .wet = 0.5f, .pingPong = true}};
  test::WholeLoop(score, &score.loudest);
  const synth::LoopStart start = synth::MakeLoopStart(score);
  const int lap = synth::FramesIn(score.seconds);
  const std::vector<std::int16_t> played = test::PlayedLoop(score, start, 3 * lap);
  const std::vector<std::int16_t> first(played.begin(), played.begin() + 2 * lap);
  EXPECT_EQ(Differing(played, first), 0);
}

// A start made a stretch at a time, as a page spreads it over its frames, is the start made
// at once, and a player handed it after it was made plays what one made with it plays.
TEST(LoopPlayer, AStartMadeInStretchesIsTheStartMadeAtOnce) {
  std::vector<LoopCase> cases = Cases();
  cases.push_back({"echo outlasting the loop", Score{.seconds = 0.2f, .echoed = {kBlip, kHiss},
                                                     .echo = {.delaySeconds = 0.03f, .feedback = 0.6f}}});
  for (LoopCase c : cases) {
    SCOPED_TRACE(c.name);
    test::WholeLoop(c.score, &c.score.loudest);
    const synth::LoopStart once = synth::MakeLoopStart(c.score);
    synth::LoopStartMaker maker(c.score);
    int stretches = 1;
    while (!maker.Make(333)) ++stretches;
    EXPECT_GT(stretches, 2);
    const synth::LoopStart inStretches = maker.Take();
    EXPECT_EQ(inStretches.lineLeft, once.lineLeft);
    EXPECT_EQ(inStretches.lineRight, once.lineRight);
    const int frames = 2 * synth::FramesIn(c.score.seconds);
    synth::LoopPlayer late(c.score);
    late.Restart(inStretches);
    std::vector<std::int16_t> played(static_cast<std::size_t>(2 * frames));
    late.Render(played.data(), frames);
    EXPECT_EQ(played, test::PlayedLoop(c.score, once, frames));
  }
}

TEST(LoopPlayer, StartsAgainFromTheSameStart) {
  Score score = Cases()[2].score;
  test::WholeLoop(score, &score.loudest);
  const synth::LoopStart start = synth::MakeLoopStart(score);
  synth::LoopPlayer player(score, start);
  std::vector<std::int16_t> first(2000), again(2000);
  player.Render(first.data(), 1000);
  player.Render(again.data(), 1000);  // somewhere else in the loop
  player.Restart();
  player.Render(again.data(), 1000);
  EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace plumora
