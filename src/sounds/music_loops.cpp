// The two music loops, written as notes on a beat grid. They are played as they go (see
// synth::LoopPlayer): what rings past a loop's end (tails, echoes) sounds at its start, so
// the loops repeat without a seam.
#include <array>

#include "platform/audio/loop_player.h"
#include "sounds/game_sounds.h"

namespace plumora {

namespace {

using synth::Filter;
using synth::Hz;
using synth::Note;
using synth::Score;
using synth::Wave;

/// A melody note: when (in beats), which (MIDI) and how long (in beats).
struct Step {
  float beat;
  float midi;
  float beats;
};

using Chord = std::array<float, 4>;

// ---- menu: calm -----------------------------------------------------------------------------

constexpr float kMenuBeat = 60.0f / 84.0f;
constexpr float kMenuLoudest = 0x1.728e6cp-1f;
constexpr int kMenuBeats = 32;  // eight bars of two-bar chords
// Fmaj7, G6, Em7, Am7: a slow, hopeful turn that never quite resolves, so it loops well.
constexpr std::array<Chord, 4> kMenuChords{{{53, 57, 60, 64}, {55, 59, 62, 64}, {52, 55, 59, 62}, {57, 60, 64, 67}}};
constexpr std::array<float, 4> kMenuRoots{41, 43, 40, 45};
constexpr std::array<Step, 26> kMenuMelody{{
    {2, 76, 1.5f}, {3.5f, 74, 0.5f}, {4, 72, 2}, {6, 69, 1}, {7, 72, 1},
    {8, 74, 3}, {11, 76, 1}, {12, 74, 2}, {14, 71, 2},
    {16, 76, 1.5f}, {17.5f, 79, 0.5f}, {18, 76, 2}, {20, 74, 1}, {21, 71, 1}, {22, 67, 2},
    {24, 69, 2}, {26, 72, 1}, {27, 76, 1}, {28, 76, 1.5f}, {29.5f, 74, 0.5f}, {30, 72, 1}, {31, 74, 0.5f},
    {31.5f, 72, 0.25f}, {31.75f, 71, 0.25f}, {0, 72, 1.5f}, {1.5f, 74, 0.5f},
}};

Score MenuMusic() {
  const float bar = 4 * kMenuBeat;
  // The loudest sample of the mixed loop, measured from a whole render: the sound tests
  // check it (and say the new value when the music changes).
  Score score{.seconds = kMenuBeat * kMenuBeats, .peak = 0.6f, .loudest = kMenuLoudest};
  auto& mix = score.dry;
  auto& sparkle = score.echoed;  // arpeggio and melody, which get the echo
  for (std::size_t c = 0; c < kMenuChords.size(); ++c) {
    const float at = 2 * bar * static_cast<float>(c);
    for (float midi : kMenuChords[c]) {
      mix.push_back(Note{.start = at, .length = 2 * bar - 0.3f, .frequency = Hz(midi), .wave = Wave::Triangle,
                    .envelope = {.attack = 0.9f, .decay = 3.0f, .sustain = 0.6f, .release = 1.2f}, .volume = 0.11f,
                    .detuneCents = 7});
    }
    for (int half = 0; half < 4; ++half) {
      mix.push_back(Note{.start = at + 2 * kMenuBeat * static_cast<float>(half), .length = 1.6f * kMenuBeat,
                    .frequency = Hz(kMenuRoots[c]), .envelope = {.attack = 0.02f, .decay = 0.8f, .sustain = 0.5f, .release = 0.3f},
                    .volume = 0.3f});
    }
    // A kalimba-like arpeggio in eighths, an octave above the pad.
    constexpr std::array<int, 8> kPattern{0, 2, 1, 3, 2, 1, 3, 2};
    for (int i = 0; i < 16; ++i) {
      const float midi = kMenuChords[c][static_cast<std::size_t>(kPattern[static_cast<std::size_t>(i % 8)])] + 12;
      sparkle.push_back(Note{.start = at + 0.5f * kMenuBeat * static_cast<float>(i), .length = 0.25f, .frequency = Hz(midi),
                        .envelope = {.attack = 0.002f, .decay = 0.18f, .release = 0.2f}, .volume = 0.1f,
                        .pan = (i % 2 == 0 ? -0.35f : 0.35f), .fmRatio = 4, .fmIndex = 1.2f, .fmDecay = 0.05f});
    }
  }
  for (const Step& s : kMenuMelody) {
    sparkle.push_back(Note{.start = s.beat * kMenuBeat, .length = s.beats * kMenuBeat * 0.9f, .frequency = Hz(s.midi),
                      .envelope = {.attack = 0.03f, .decay = 0.6f, .sustain = 0.55f, .release = 0.35f}, .volume = 0.16f,
                      .vibratoHz = 5, .vibratoSemitones = 0.06f, .fmRatio = 2, .fmIndex = 0.6f, .fmDecay = 0.3f});
  }
  // A soft shaker on the off-beats keeps the calm from standing still.
  for (int i = 0; i < 2 * kMenuBeats; ++i) {
    mix.push_back(Note{.start = (0.5f * static_cast<float>(i) + 0.25f) * kMenuBeat, .length = 0.02f, .wave = Wave::Noise,
                  .envelope = {.attack = 0.01f, .decay = 0.03f, .release = 0.04f}, .volume = i % 2 == 1 ? 0.05f : 0.025f,
                  .filter = Filter::HighPass, .cutoff = 7000, .seed = 100u + static_cast<std::uint32_t>(i)});
  }
  score.echo = {.delaySeconds = 0.75f * kMenuBeat, .feedback = 0.4f, .wet = 0.45f, .pingPong = true};
  return score;
}

// ---- game: upbeat ---------------------------------------------------------------------------

constexpr float kGameBeat = 60.0f / 128.0f;
constexpr float kGameLoudest = 0x1.63ea1cp+0f;
constexpr int kGameBars = 16;
// Am, F, C, G, one bar each, four times.
constexpr std::array<Chord, 4> kGameChords{{{57, 60, 64, 69}, {53, 57, 60, 65}, {48, 52, 55, 60}, {55, 59, 62, 67}}};
constexpr std::array<float, 4> kGameRoots{45, 41, 48, 43};
// The hook of bars 9 to 16, in beats from bar 9.
constexpr std::array<Step, 38> kGameLead{{
    {0, 69, 0.5f}, {0.5f, 72, 0.5f}, {1, 76, 1}, {2, 74, 0.5f}, {2.5f, 72, 0.5f}, {3, 69, 1},
    {4, 72, 1}, {5, 69, 0.5f}, {5.5f, 72, 0.5f}, {6, 74, 1.5f},
    {8, 76, 0.5f}, {8.5f, 79, 0.5f}, {9, 76, 1}, {10, 74, 0.5f}, {10.5f, 72, 0.5f}, {11, 74, 1},
    {12, 74, 1}, {13, 71, 1}, {14, 67, 1},
    {16, 69, 0.5f}, {16.5f, 72, 0.5f}, {17, 76, 1}, {18, 74, 0.5f}, {18.5f, 72, 0.5f}, {19, 69, 1},
    {20, 72, 1}, {21, 69, 0.5f}, {21.5f, 72, 0.5f}, {22, 74, 1.5f},
    {24, 76, 0.5f}, {24.5f, 79, 0.5f}, {25, 81, 1}, {26, 79, 0.5f}, {26.5f, 76, 0.5f}, {27, 74, 1},
    {28, 74, 1}, {29, 76, 1}, {30, 79, 1},
}};

void Drums(std::vector<Note>& mix, float bar, int b) {
  for (int beat = 0; beat < 4; ++beat) {
    const float at = bar * static_cast<float>(b) + kGameBeat * static_cast<float>(beat);
    mix.push_back(Note{.start = at, .length = 0.3f, .frequency = 150, .glideTo = 42,
                  .envelope = {.attack = 0.001f, .decay = 0.12f, .release = 0.08f}, .volume = 0.9f});
    mix.push_back(Note{.start = at + 0.5f * kGameBeat, .length = 0.02f, .wave = Wave::Noise,
                  .envelope = {.attack = 0.001f, .decay = 0.025f, .release = 0.03f}, .volume = 0.14f,
                  .filter = Filter::HighPass, .cutoff = 8000, .seed = 200u + static_cast<std::uint32_t>(beat)});
    if (b >= 4 && beat % 2 == 1) {  // the clap joins in bar 5
      for (int layer = 0; layer < 2; ++layer) {
        mix.push_back(Note{.start = at + 0.012f * static_cast<float>(layer), .length = 0.03f, .wave = Wave::Noise,
                      .envelope = {.attack = 0.001f, .decay = 0.06f, .release = 0.08f}, .volume = 0.3f,
                      .filter = Filter::BandPass, .cutoff = 1600, .resonance = 1.1f,
                      .seed = 300u + static_cast<std::uint32_t>(layer)});
      }
    }
  }
}

Score GameMusic() {
  const float bar = 4 * kGameBeat;
  Score score{.seconds = bar * kGameBars, .peak = 0.6f, .loudest = kGameLoudest};
  auto& mix = score.dry;
  auto& lead = score.echoed;  // arpeggio and lead, which get the ping-pong echo
  for (int b = 0; b < kGameBars; ++b) {
    const auto c = static_cast<std::size_t>(b % 4);
    const float at = bar * static_cast<float>(b);
    Drums(mix, bar, b);
    for (int e = 0; e < 8; ++e) {  // an octave-jumping bass in eighths
      mix.push_back(Note{.start = at + 0.5f * kGameBeat * static_cast<float>(e), .length = 0.16f,
                    .frequency = Hz(kGameRoots[c] - 12 + (e % 2 == 1 ? 12.0f : 0.0f)), .wave = Wave::Saw,
                    .envelope = {.attack = 0.003f, .decay = 0.12f, .sustain = 0.4f, .release = 0.05f}, .volume = 0.32f,
                    .filter = Filter::LowPass, .cutoff = 1400, .cutoffEnd = 350, .resonance = 1.4f});
    }
    if (b >= 4) {  // the sixteenth arpeggio from bar 5
      constexpr std::array<int, 8> kUpDown{0, 1, 2, 3, 2, 1, 2, 3};
      for (int s = 0; s < 16; ++s) {
        const float midi = kGameChords[c][static_cast<std::size_t>(kUpDown[static_cast<std::size_t>(s % 8)])] + 12;
        lead.push_back(Note{.start = at + 0.25f * kGameBeat * static_cast<float>(s), .length = 0.05f, .frequency = Hz(midi),
                       .wave = Wave::Square, .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.2f, .release = 0.04f},
                       .volume = 0.08f, .filter = Filter::LowPass, .cutoff = 3200});
      }
    }
    if (b >= 8) {  // a warm pad under the hook
      for (std::size_t n = 0; n < 3; ++n) {
        mix.push_back(Note{.start = at, .length = bar - 0.1f, .frequency = Hz(kGameChords[c][n]), .wave = Wave::Saw,
                      .envelope = {.attack = 0.08f, .decay = 1.0f, .sustain = 0.6f, .release = 0.2f}, .volume = 0.06f,
                      .detuneCents = 10, .filter = Filter::LowPass, .cutoff = 1500});
      }
    }
  }
  for (const Step& s : kGameLead) {
    lead.push_back(Note{.start = 8 * bar + s.beat * kGameBeat, .length = s.beats * kGameBeat * 0.85f, .frequency = Hz(s.midi),
                   .wave = Wave::Square, .envelope = {.attack = 0.005f, .decay = 0.3f, .sustain = 0.6f, .release = 0.08f},
                   .volume = 0.17f, .detuneCents = 6, .vibratoHz = 5.5f, .vibratoSemitones = 0.1f,
                   .filter = Filter::LowPass, .cutoff = 3800, .resonance = 1});
  }
  score.echo = {.delaySeconds = 0.75f * kGameBeat, .feedback = 0.3f, .wet = 0.35f, .pingPong = true};
  return score;
}

constexpr ClipRecipe kMusic[] = {
    {.name = "menuMusic", .score = MenuMusic},
    {.name = "gameMusic", .score = GameMusic},
};

}  // namespace

std::span<const ClipRecipe> MusicRecipes() { return kMusic; }

}  // namespace plumora
