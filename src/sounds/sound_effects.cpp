// The game's sound effects, made from oscillators, noise and filters at start-up. Each
// recipe is a few notes; peaks are set per clip so the effects sit together in the mix
// (the flap, heard constantly, is the quietest; the explosion the loudest).
#include <algorithm>
#include <array>

#include "platform/audio/synth.h"
#include "sounds/game_sounds.h"

namespace plumora {

namespace {

using synth::Envelope;
using synth::Filter;
using synth::Hz;
using synth::Mix;
using synth::Note;
using synth::Wave;
using Pcm = std::vector<std::int16_t>;

// A struck, bell-like tone: a sine with a decaying frequency-modulation sparkle. High
// bells get less modulation, so their sidebands stay below the shrill top octaves.
Note Bell(float start, float midi, float volume, float decay, float pan = 0) {
  const float frequency = Hz(midi);
  return Note{.start = start, .length = decay * 4, .frequency = frequency,
              .envelope = {.attack = 0.002f, .decay = decay, .release = decay}, .volume = volume, .pan = pan,
              .fmRatio = 3.5f, .fmIndex = 2.0f * std::min(1.0f, 700.0f / frequency), .fmDecay = decay * 0.3f};
}

// A short, soft-edged square pluck (the coin and arcade voice).
Note Pluck(float start, float midi, float volume, float length, float pan = 0) {
  return Note{.start = start, .length = length, .frequency = Hz(midi), .wave = Wave::Square,
              .envelope = {.attack = 0.002f, .decay = length * 0.8f, .sustain = 0.25f, .release = 0.06f},
              .volume = volume, .pan = pan, .filter = Filter::LowPass, .cutoff = 5000, .cutoffEnd = 1800};
}

// Filtered noise that sweeps from one cutoff to another: swishes, hisses, rumbles.
Note Whoosh(float start, float length, Filter filter, float from, float to, float volume, std::uint32_t seed) {
  return Note{.start = start, .length = length, .wave = Wave::Noise,
              .envelope = {.attack = length * 0.35f, .decay = length, .sustain = 0.6f, .release = length * 0.5f},
              .volume = volume, .filter = filter, .cutoff = from, .cutoffEnd = to, .resonance = 1.2f, .seed = seed};
}

// A low sine that drops in pitch: the body of a thump or a kick.
Note Thump(float start, float from, float to, float volume, float decay) {
  return Note{.start = start, .length = decay * 3, .frequency = from, .glideTo = to,
              .envelope = {.attack = 0.001f, .decay = decay, .release = decay}, .volume = volume};
}

Pcm UiSound() {
  Mix mix;
  mix.Play(Note{.length = 0.03f, .frequency = 1400, .glideTo = 900,
                .envelope = {.attack = 0.001f, .decay = 0.018f, .release = 0.02f}, .volume = 0.8f});
  mix.Play(Note{.length = 0.006f, .wave = Wave::Noise, .envelope = {.attack = 0.0005f, .decay = 0.004f, .release = 0.004f},
                .volume = 0.25f, .filter = Filter::HighPass, .cutoff = 4000, .seed = 11});
  return mix.ToPcm(0.45f);
}

Pcm Flap() {
  // A soft feathery push: a rising band of noise over a small low "puff".
  Mix mix;
  mix.Play(Whoosh(0, 0.07f, Filter::BandPass, 700, 2400, 0.9f, 3));
  mix.Play(Note{.length = 0.05f, .frequency = 260, .glideTo = 420, .wave = Wave::Triangle,
                .envelope = {.attack = 0.004f, .decay = 0.03f, .release = 0.04f}, .volume = 0.35f});
  return mix.ToPcm(0.4f);
}

Pcm NormalPoint() {
  Mix mix;
  mix.Play(Bell(0, 86, 0.6f, 0.12f));         // D6
  mix.Play(Bell(0.07f, 93, 0.5f, 0.16f));     // A6
  return mix.ToPcm(0.55f);
}

Pcm ComboPoint() {
  // A bright major arpeggio that echoes: every combo should feel like a reward.
  Mix mix;
  const std::array<float, 4> notes{84, 88, 91, 96};  // C6 E6 G6 C7
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float start = 0.055f * static_cast<float>(i);
    mix.Play(Pluck(start, notes[i], 0.45f, 0.09f, i % 2 == 0 ? -0.3f : 0.3f));
    mix.Play(Bell(start, notes[i] + 12, 0.15f, 0.1f));
  }
  mix.Echo(0.11f, 0.3f, 0.35f, true);
  return mix.ToPcm(0.6f);
}

Pcm FireCombo() {
  // Flames catching: a rising roar of noise with a saw that opens up beneath it.
  Mix mix;
  mix.Play(Whoosh(0, 0.35f, Filter::BandPass, 400, 3200, 0.9f, 5));
  mix.Play(Note{.length = 0.3f, .frequency = Hz(57), .glideTo = Hz(69), .wave = Wave::Saw,
                .envelope = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.5f, .release = 0.15f}, .volume = 0.35f,
                .detuneCents = 14, .filter = Filter::LowPass, .cutoff = 300, .cutoffEnd = 2500});
  return mix.ToPcm(0.6f);
}

Pcm FireFinalCombo() {
  // The long combo: the flame roar, then a full chord with a sparkle on top.
  Mix mix;
  mix.Play(Whoosh(0, 0.4f, Filter::BandPass, 300, 4000, 0.8f, 6));
  const std::array<float, 4> chord{60, 64, 67, 72};  // C major
  for (float midi : chord) {
    mix.Play(Note{.start = 0.18f, .length = 0.45f, .frequency = Hz(midi), .wave = Wave::Saw,
                  .envelope = {.attack = 0.01f, .decay = 0.25f, .sustain = 0.35f, .release = 0.35f},
                  .volume = 0.22f, .detuneCents = 9, .filter = Filter::LowPass, .cutoff = 3500, .cutoffEnd = 900});
  }
  for (int i = 0; i < 5; ++i) mix.Play(Bell(0.2f + 0.06f * static_cast<float>(i), 91.0f + 2.0f * static_cast<float>(i), 0.12f, 0.1f));
  mix.Echo(0.15f, 0.25f, 0.25f, true);
  return mix.ToPcm(0.7f);
}

// The coin: two quick notes a fourth apart; each step of a quick sequence sits higher.
Pcm Coin(float step) {
  Mix mix;
  mix.Play(Pluck(0, 83 + step, 0.5f, 0.05f));        // B5 at step 0
  mix.Play(Pluck(0.055f, 88 + step, 0.5f, 0.16f));   // E6 at step 0
  mix.Play(Bell(0.055f, 100 + step, 0.1f, 0.08f));
  return mix.ToPcm(0.5f);
}
// Major-scale steps: each coin of a quick run sounds a little brighter.
Pcm Coin0() { return Coin(0); }
Pcm Coin1() { return Coin(2); }
Pcm Coin2() { return Coin(4); }
Pcm Coin3() { return Coin(7); }

Pcm Explosion() {
  Mix mix;
  mix.Play(Thump(0, 110, 35, 1.0f, 0.18f));
  mix.Play(Note{.length = 0.25f, .wave = Wave::Noise, .envelope = {.attack = 0.002f, .decay = 0.25f, .release = 0.6f},
                .volume = 0.9f, .filter = Filter::LowPass, .cutoff = 5000, .cutoffEnd = 250, .seed = 7});
  // Debris: a few short crackles scattered in the tail.
  for (int i = 0; i < 6; ++i) {
    const float at = 0.08f + 0.07f * static_cast<float>(i);
    mix.Play(Note{.start = at, .length = 0.01f, .wave = Wave::Noise,
                  .envelope = {.attack = 0.001f, .decay = 0.008f, .release = 0.02f}, .volume = 0.35f / (1.0f + static_cast<float>(i)),
                  .pan = (i % 2 == 0 ? -0.5f : 0.5f), .filter = Filter::BandPass, .cutoff = 2500,
                  .seed = 20u + static_cast<std::uint32_t>(i)});
  }
  return mix.ToPcm(0.85f);
}

Pcm Record() {
  // A small fanfare: a climbing arpeggio into a held, shimmering major chord.
  Mix mix;
  const std::array<float, 4> run{67, 72, 76, 79};  // G4 C5 E5 G5
  for (std::size_t i = 0; i < run.size(); ++i) {
    mix.Play(Pluck(0.08f * static_cast<float>(i), run[i] + 12, 0.35f, 0.08f));
  }
  const std::array<float, 4> chord{72, 76, 79, 84};
  for (float midi : chord) {
    mix.Play(Note{.start = 0.32f, .length = 0.55f, .frequency = Hz(midi), .wave = Wave::Triangle,
                  .envelope = {.attack = 0.02f, .decay = 0.4f, .sustain = 0.5f, .release = 0.4f},
                  .volume = 0.25f, .detuneCents = 6, .vibratoHz = 5.5f, .vibratoSemitones = 0.08f});
    mix.Play(Bell(0.32f, midi + 12, 0.1f, 0.25f));
  }
  mix.Echo(0.16f, 0.3f, 0.3f, true);
  return mix.ToPcm(0.7f);
}

Pcm Magnet() {
  // A pulsing hum that rises: the field switching on.
  Mix mix;
  mix.Play(Note{.length = 0.5f, .frequency = 180, .glideTo = 360, .wave = Wave::Triangle,
                .envelope = {.attack = 0.05f, .decay = 0.5f, .sustain = 0.6f, .release = 0.2f}, .volume = 0.6f,
                .tremoloHz = 14, .tremoloDepth = 0.7f, .fmRatio = 2, .fmIndex = 1.5f});
  mix.Play(Note{.start = 0.1f, .length = 0.4f, .frequency = 1440, .glideTo = 2160,
                .envelope = {.attack = 0.1f, .decay = 0.4f, .sustain = 0.4f, .release = 0.2f}, .volume = 0.12f,
                .vibratoHz = 7, .vibratoSemitones = 0.3f});
  return mix.ToPcm(0.6f);
}

Pcm SlowMotion() {
  // Time stretching out: a chorused chord that sinks and darkens over a deep swell.
  Mix mix;
  const std::array<float, 3> chord{69, 72, 76};  // A minor
  for (float midi : chord) {
    mix.Play(Note{.length = 0.7f, .frequency = Hz(midi), .glideTo = Hz(midi - 12), .wave = Wave::Saw,
                  .envelope = {.attack = 0.02f, .decay = 0.6f, .sustain = 0.5f, .release = 0.35f}, .volume = 0.2f,
                  .detuneCents = 12, .filter = Filter::LowPass, .cutoff = 4000, .cutoffEnd = 350});
  }
  mix.Play(Thump(0, 80, 40, 0.6f, 0.35f));
  mix.Echo(0.2f, 0.35f, 0.3f, true);
  return mix.ToPcm(0.6f);
}

Pcm Burst() {
  // A dash backwards: a zap that drops fast over a sharp swish.
  Mix mix;
  mix.Play(Note{.length = 0.16f, .frequency = 1300, .glideTo = 180, .wave = Wave::Square,
                .envelope = {.attack = 0.001f, .decay = 0.12f, .sustain = 0.3f, .release = 0.08f}, .volume = 0.4f,
                .filter = Filter::LowPass, .cutoff = 6000, .cutoffEnd = 900});
  mix.Play(Whoosh(0, 0.15f, Filter::BandPass, 3500, 700, 0.6f, 8));
  return mix.ToPcm(0.65f);
}

Pcm ShipFly() {
  // The engine loop: a low, chorused hum with a slow wobble and a soft rumble. Every
  // frequency fits a whole number of cycles into the loop, and the second of two laps is
  // kept, so the filters are warm and the loop joins without a click.
  constexpr float kLap = 2.0f;
  Mix mix;
  mix.Play(Note{.length = 2 * kLap, .frequency = 55, .wave = Wave::Saw, .envelope = {.attack = 0.001f, .sustain = 1},
                .volume = 0.5f, .tremoloHz = 1.5f, .tremoloDepth = 0.25f, .filter = Filter::LowPass, .cutoff = 380});
  mix.Play(Note{.length = 2 * kLap, .frequency = 82.5f, .wave = Wave::Square, .envelope = {.attack = 0.001f, .sustain = 1},
                .volume = 0.2f, .tremoloHz = 2, .tremoloDepth = 0.3f, .filter = Filter::LowPass, .cutoff = 500});
  mix.Play(Note{.length = 2 * kLap, .wave = Wave::Noise, .envelope = {.attack = 0.001f, .sustain = 1}, .volume = 0.5f,
                .tremoloHz = 4, .tremoloDepth = 0.3f, .filter = Filter::BandPass, .cutoff = 700, .resonance = 1.5f,
                .seed = 9, .noisePeriod = kLap});
  mix.Keep(kLap, kLap);
  return mix.ToPcm(0.55f);
}

Pcm ShipArrival() {
  Mix mix;
  mix.Play(Note{.length = 0.5f, .frequency = 130, .glideTo = 520, .wave = Wave::Saw,
                .envelope = {.attack = 0.05f, .decay = 0.5f, .sustain = 0.7f, .release = 0.2f}, .volume = 0.4f,
                .detuneCents = 18, .filter = Filter::LowPass, .cutoff = 300, .cutoffEnd = 3000, .resonance = 2});
  mix.Play(Whoosh(0, 0.45f, Filter::BandPass, 300, 2500, 0.4f, 10));
  mix.Play(Bell(0.48f, 84, 0.25f, 0.15f));
  mix.Play(Bell(0.48f, 91, 0.2f, 0.15f));
  return mix.ToPcm(0.65f);
}

Pcm ShipGone() {
  Mix mix;
  mix.Play(Note{.length = 0.45f, .frequency = 520, .glideTo = 110, .wave = Wave::Saw,
                .envelope = {.attack = 0.01f, .decay = 0.45f, .sustain = 0.6f, .release = 0.25f}, .volume = 0.4f,
                .detuneCents = 18, .filter = Filter::LowPass, .cutoff = 3000, .cutoffEnd = 250, .resonance = 2});
  mix.Play(Whoosh(0, 0.4f, Filter::BandPass, 2500, 300, 0.35f, 12));
  return mix.ToPcm(0.6f);
}

Pcm Vacuum() {
  // Suction into the tube: a resonant sweep of noise climbing with a sine.
  Mix mix;
  mix.Play(Note{.length = 0.45f, .wave = Wave::Noise, .envelope = {.attack = 0.1f, .decay = 0.5f, .sustain = 0.7f, .release = 0.15f},
                .volume = 0.8f, .filter = Filter::BandPass, .cutoff = 300, .cutoffEnd = 4500, .resonance = 4, .seed = 13});
  mix.Play(Note{.length = 0.4f, .frequency = 200, .glideTo = 900,
                .envelope = {.attack = 0.05f, .decay = 0.4f, .sustain = 0.5f, .release = 0.15f}, .volume = 0.25f});
  return mix.ToPcm(0.6f);
}

Pcm HitEdgeRing() {
  // A hollow metal "tonk": inharmonic modulation rings like a struck hoop.
  Mix mix;
  mix.Play(Note{.length = 0.3f, .frequency = 420, .envelope = {.attack = 0.001f, .decay = 0.09f, .release = 0.1f},
                .volume = 0.7f, .fmRatio = 1.41f, .fmIndex = 3, .fmDecay = 0.05f});
  mix.Play(Note{.length = 0.2f, .frequency = 1130, .envelope = {.attack = 0.001f, .decay = 0.05f, .release = 0.08f},
                .volume = 0.2f});
  mix.Play(Note{.length = 0.005f, .wave = Wave::Noise, .envelope = {.attack = 0.0005f, .decay = 0.004f, .release = 0.005f},
                .volume = 0.4f, .filter = Filter::HighPass, .cutoff = 3000, .seed = 14});
  return mix.ToPcm(0.6f);
}

Pcm BurstChargeFilled() {
  Mix mix;
  const std::array<float, 4> notes{84, 88, 91, 96};
  for (std::size_t i = 0; i < notes.size(); ++i) mix.Play(Bell(0.045f * static_cast<float>(i), notes[i], 0.4f, 0.1f));
  mix.Play(Note{.start = 0.14f, .length = 0.3f, .frequency = Hz(96), .wave = Wave::Triangle,
                .envelope = {.attack = 0.02f, .decay = 0.25f, .sustain = 0.3f, .release = 0.2f}, .volume = 0.2f,
                .vibratoHz = 9, .vibratoSemitones = 0.2f});
  mix.Echo(0.09f, 0.3f, 0.3f, true);
  return mix.ToPcm(0.6f);
}

Pcm BlockingBarsIn() {
  // Heavy bars slamming shut: a low thud, a burst of grit and a metal ring.
  Mix mix;
  mix.Play(Whoosh(0, 0.12f, Filter::LowPass, 800, 3000, 0.35f, 15));
  mix.Play(Thump(0.12f, 140, 50, 0.9f, 0.08f));
  mix.Play(Note{.start = 0.12f, .length = 0.02f, .wave = Wave::Noise, .envelope = {.attack = 0.001f, .decay = 0.03f, .release = 0.08f},
                .volume = 0.5f, .filter = Filter::LowPass, .cutoff = 1500, .seed = 16});
  mix.Play(Note{.start = 0.12f, .length = 0.25f, .frequency = 310, .envelope = {.attack = 0.001f, .decay = 0.08f, .release = 0.1f},
                .volume = 0.25f, .fmRatio = 2.76f, .fmIndex = 2, .fmDecay = 0.05f});
  return mix.ToPcm(0.7f);
}

Pcm BlockingBarsOut() {
  // The bars sliding open: a lighter click, then a rising release.
  Mix mix;
  mix.Play(Note{.length = 0.15f, .frequency = 620, .envelope = {.attack = 0.001f, .decay = 0.05f, .release = 0.06f},
                .volume = 0.35f, .fmRatio = 2.76f, .fmIndex = 1.5f, .fmDecay = 0.04f});
  mix.Play(Whoosh(0.03f, 0.25f, Filter::BandPass, 600, 3500, 0.5f, 17));
  mix.Play(Note{.start = 0.03f, .length = 0.22f, .frequency = 300, .glideTo = 700, .wave = Wave::Triangle,
                .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.4f, .release = 0.1f}, .volume = 0.25f});
  return mix.ToPcm(0.6f);
}

Pcm LaunchMissile() {
  // The worm's launcher: a hollow "thoomp" and the grenade's hiss as it leaves.
  Mix mix;
  mix.Play(Thump(0, 170, 55, 0.9f, 0.07f));
  mix.Play(Note{.start = 0.03f, .length = 0.35f, .wave = Wave::Noise, .envelope = {.attack = 0.01f, .decay = 0.2f, .release = 0.2f},
                .volume = 0.35f, .filter = Filter::BandPass, .cutoff = 2000, .cutoffEnd = 4500, .resonance = 1, .seed = 18});
  mix.Play(Note{.start = 0.03f, .length = 0.3f, .frequency = 700, .glideTo = 1400, .wave = Wave::Triangle,
                .envelope = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.3f, .release = 0.1f}, .volume = 0.12f});
  return mix.ToPcm(0.65f);
}

Pcm WormDie1() {
  // A squashy "bloop": a wobbling drop with a wet splat.
  Mix mix;
  mix.Play(Note{.length = 0.3f, .frequency = 520, .glideTo = 110, .wave = Wave::Triangle,
                .envelope = {.attack = 0.003f, .decay = 0.25f, .sustain = 0.3f, .release = 0.12f}, .volume = 0.6f,
                .vibratoHz = 18, .vibratoSemitones = 1.5f});
  mix.Play(Note{.length = 0.06f, .wave = Wave::Noise, .envelope = {.attack = 0.002f, .decay = 0.04f, .release = 0.06f},
                .volume = 0.5f, .filter = Filter::LowPass, .cutoff = 1200, .cutoffEnd = 300, .seed = 19});
  return mix.ToPcm(0.6f);
}

Pcm WormDie2() {
  // A squeak that pops: up, then a quick drop.
  Mix mix;
  mix.Play(Note{.length = 0.12f, .frequency = 700, .glideTo = 1500, .wave = Wave::Square,
                .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.6f, .release = 0.03f}, .volume = 0.3f,
                .vibratoHz = 25, .vibratoSemitones = 0.6f, .filter = Filter::LowPass, .cutoff = 3000});
  mix.Play(Thump(0.13f, 400, 90, 0.6f, 0.06f));
  mix.Play(Note{.start = 0.13f, .length = 0.03f, .wave = Wave::Noise, .envelope = {.attack = 0.001f, .decay = 0.02f, .release = 0.04f},
                .volume = 0.4f, .filter = Filter::BandPass, .cutoff = 1800, .seed = 21});
  return mix.ToPcm(0.6f);
}

Pcm WormLaugh() {
  // "Heh-heh-heh-heh": nasal pulses through two vowel formants, each a little lower.
  Mix mix;
  for (int i = 0; i < 5; ++i) {
    const float at = 0.11f * static_cast<float>(i);
    const float pitch = 330.0f - 22.0f * static_cast<float>(i);
    for (float formant : {750.0f, 1250.0f}) {
      mix.Play(Note{.start = at, .length = 0.06f, .frequency = pitch, .glideTo = pitch * 0.92f, .wave = Wave::Saw,
                    .envelope = {.attack = 0.008f, .decay = 0.05f, .sustain = 0.5f, .release = 0.04f}, .volume = 0.5f,
                    .filter = Filter::BandPass, .cutoff = formant, .resonance = 5});
    }
  }
  return mix.ToPcm(0.55f);
}

Pcm BuyBird() {
  // "Ka-ching": a bright click and two ringing bells, a little sparkle after.
  Mix mix;
  mix.Play(Note{.length = 0.01f, .wave = Wave::Noise, .envelope = {.attack = 0.001f, .decay = 0.01f, .release = 0.02f},
                .volume = 0.5f, .filter = Filter::HighPass, .cutoff = 2500, .seed = 22});
  mix.Play(Bell(0.04f, 88, 0.45f, 0.2f, -0.2f));
  mix.Play(Bell(0.1f, 93, 0.45f, 0.28f, 0.2f));
  for (int i = 0; i < 4; ++i) mix.Play(Bell(0.22f + 0.05f * static_cast<float>(i), 100.0f + 2.0f * static_cast<float>(i), 0.08f, 0.08f));
  mix.Echo(0.12f, 0.25f, 0.25f, true);
  return mix.ToPcm(0.65f);
}

Pcm PowerUpUpgrade() {
  // Levelling up: a quick climbing scale into a bright chord.
  Mix mix;
  const std::array<float, 6> run{72, 74, 76, 79, 81, 84};
  for (std::size_t i = 0; i < run.size(); ++i) mix.Play(Pluck(0.05f * static_cast<float>(i), run[i], 0.35f, 0.05f));
  for (float midi : {84.0f, 88.0f, 91.0f}) {
    mix.Play(Note{.start = 0.3f, .length = 0.35f, .frequency = Hz(midi), .wave = Wave::Square,
                  .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.3f, .release = 0.3f}, .volume = 0.15f,
                  .filter = Filter::LowPass, .cutoff = 4000, .cutoffEnd = 1500});
    mix.Play(Bell(0.3f, midi + 12, 0.1f, 0.2f));
  }
  mix.Echo(0.125f, 0.3f, 0.3f, true);
  return mix.ToPcm(0.65f);
}

constexpr ClipRecipe kSoundEffects[] = {
    {"ui_sound", UiSound},
    {"flap", Flap},
    {"normalPoint", NormalPoint},
    {"comboPoint", ComboPoint},
    {"birdOnFireComboScore_Sfx", FireCombo},
    {"birdOnFireFinalComboScore_Sfx", FireFinalCombo},
    {"coin_audio_0", Coin0},
    {"coin_audio_1", Coin1},
    {"coin_audio_2", Coin2},
    {"coin_audio_3", Coin3},
    {"explosion", Explosion},
    {"record", Record},
    {"magnetSfx", Magnet},
    {"slowMotionSfx", SlowMotion},
    {"burst_sfx", Burst},
    {"ShipFly_Sfx", ShipFly},
    {"ship_arrival_sfx", ShipArrival},
    {"ship_gone_sfx", ShipGone},
    {"vacuumSfx", Vacuum},
    {"HitEdgeRing_Sfx", HitEdgeRing},
    {"burstChargeFilled", BurstChargeFilled},
    {"blockinBars_IN", BlockingBarsIn},
    {"blockinBars_OUT", BlockingBarsOut},
    {"launch_missile", LaunchMissile},
    {"wormDie1", WormDie1},
    {"wormDie2", WormDie2},
    {"wormLaugh", WormLaugh},
    {"buyBird_Sfx", BuyBird},
    {"powerUpUpgrade", PowerUpUpgrade},
};

}  // namespace

std::span<const ClipRecipe> SoundEffectRecipes() { return kSoundEffects; }

}  // namespace plumora
