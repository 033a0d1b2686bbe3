#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plumora::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / static_cast<float>(kSampleRate);
// Filter coefficients follow a sweep in steps this many samples apart: far below hearing,
// and it keeps tan() out of the inner loop.
constexpr int kFilterStride = 16;

// sin(2 pi x) for x in [0, 1) from a table: the synthesiser's inner loops call it for
// every sample of every voice, and the table keeps start-up fast on a phone.
class SineTable {
 public:
  SineTable() {
    for (std::size_t i = 0; i <= kSize; ++i) {
      values_[i] = std::sin(kTwoPi * static_cast<float>(i) / static_cast<float>(kSize));
    }
  }
  float operator()(float x) const {
    const float at = x * static_cast<float>(kSize);
    const auto i = static_cast<std::size_t>(at);
    const float frac = at - static_cast<float>(i);
    return values_[i] + frac * (values_[i + 1] - values_[i]);
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::array<float, kSize + 1> values_{};
};

const SineTable kSine;

// The fractional part of a phase, in [0, 1). Truncation instead of std::floor, which is a
// library call on baseline x86-64 and the synthesiser takes several per sample.
float Wrap01(float x) {
  float w = x - static_cast<float>(static_cast<int>(x));
  if (w < 0.0f) w += 1.0f;
  return w < 1.0f ? w : 0.0f;
}

// Smooths the jump of a band-limited saw or square (PolyBLEP): `t` is the phase in [0, 1),
// `dt` the phase step per sample.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Oscillate(Wave wave, float phase, float dt, std::uint32_t& noise) {
  switch (wave) {
    case Wave::Sine: return kSine(phase);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Wave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Wave::Square: {
      float shifted = phase + 0.5f;
      if (shifted >= 1.0f) shifted -= 1.0f;
      return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
    }
    case Wave::Noise: {
      // xorshift32: cheap, and the same seed gives the same hiss on every machine.
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<float>(noise) * (2.0f / 4294967295.0f) - 1.0f;
    }
  }
  return 0.0f;
}

// Envelopes of zero length click: every stage lasts at least a little.
Envelope Clicksafe(Envelope env) {
  env.attack = std::max(env.attack, 0.001f);  // an instant onset clicks
  env.decay = std::max(env.decay, 0.001f);
  env.release = std::max(env.release, 0.002f);
  return env;
}

}  // namespace

namespace detail {

void StateVariableFilter::Tune(float cutoff, float q) {
  const float nyquistSafe = std::clamp(cutoff, 20.0f, 0.45f * static_cast<float>(kSampleRate));
  const float g = std::tan(std::numbers::pi_v<float> * nyquistSafe * kSampleTime);
  k_ = 1.0f / std::max(q, 0.05f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float StateVariableFilter::Process(Filter mode, float input) {
  const float v3 = input - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (mode) {
    case Filter::LowPass: return v2;
    case Filter::HighPass: return input - k_ * v1 - v2;
    case Filter::BandPass: return v1;
    case Filter::None: return input;
  }
  return input;
}

EnvelopeWalk::EnvelopeWalk(const Envelope& env, float length)
    : env_(env),
      attackStep_(kSampleTime / env.attack),
      decayFactor_(std::exp(-kSampleTime / env.decay)),
      attackEnd_(FramesIn(env.attack)),
      lengthEnd_(FramesIn(length)),
      releaseFrames_(std::max(1, FramesIn(env.release))) {}

float EnvelopeWalk::Next(int i) {
  if (i < lengthEnd_) {
    if (i < attackEnd_) {
      level_ = std::min(1.0f, static_cast<float>(i) * attackStep_);
      decaying_ = level_;
    } else {
      decaying_ = env_.sustain + (decaying_ - env_.sustain) * decayFactor_;
      level_ = decaying_;
    }
    endLevel_ = level_;
    return level_;
  }
  const float r = std::min(1.0f, static_cast<float>(i - lengthEnd_) / static_cast<float>(releaseFrames_));
  return endLevel_ * (1.0f - r) * (1.0f - r);
}

}  // namespace detail

float Hz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * static_cast<float>(kSampleRate))); }

Mix::Mix(float seconds) { EnsureFrames(FramesIn(seconds)); }

void Mix::EnsureFrames(int frames) {
  if (frames <= Frames()) return;
  left_.resize(static_cast<std::size_t>(frames), 0.0f);
  right_.resize(static_cast<std::size_t>(frames), 0.0f);
}

Voice::Voice(const Note& note)
    : note_(note),
      count_(FramesIn(note.length + Clicksafe(note.envelope).release)),
      gainLeft_(note.volume * std::min(1.0f, 1.0f - note.pan)),
      gainRight_(note.volume * std::min(1.0f, 1.0f + note.pan)),
      fmFall_(note.fmDecay > 0 ? std::exp(-kSampleTime / note.fmDecay) : 1.0f),
      twinRatio_(std::exp2(note.detuneCents / 1200.0f)),
      // Vibrato is a fraction of a semitone, where 2^(x/12) is 1 + x ln2 / 12 to within a cent.
      vibratoDepth_(note.vibratoSemitones * std::numbers::ln2_v<float> / 12.0f),
      noisePeriod_(note.noisePeriod > 0 ? FramesIn(note.noisePeriod) : 0),
      lengthFrames_(FramesIn(note.length)),
      seed_(note.seed == 0 ? 1u : note.seed),
      envelope_(Clicksafe(note.envelope), note.length),
      frequency_(note.frequency),
      cutoff_(note.cutoff),
      fmIndex_(note.fmIndex),
      noise_(seed_) {
  const float glideSamples = std::max(1.0f, note.length * static_cast<float>(kSampleRate));
  glideStep_ = note.glideTo > 0 ? std::pow(note.glideTo / note.frequency, 1.0f / glideSamples) : 1.0f;
  sweepStep_ = note.cutoffEnd > 0 ? std::pow(note.cutoffEnd / note.cutoff, 1.0f / glideSamples) : 1.0f;
}

void Voice::Render(float* left, float* right, int frames) {
  const Note& note = note_;
  const SineTable& sine = kSine;
  const int end = std::min(count_, i_ + frames);
  for (int i = i_; i < end; ++i) {
    if (noisePeriod_ > 0 && i % noisePeriod_ == 0) noise_ = seed_;
    float f = frequency_;
    if (note.vibratoHz > 0) {
      f *= 1.0f + vibratoDepth_ * sine(vibratoPhase_);
      vibratoPhase_ = Wrap01(vibratoPhase_ + note.vibratoHz * kSampleTime);
    }
    const float dt = f * kSampleTime;

    float p = phase_;
    if (note.fmRatio > 0) {
      p = Wrap01(p + fmIndex_ * sine(modPhase_) / kTwoPi);  // phase modulation, in cycles
      modPhase_ = Wrap01(modPhase_ + dt * note.fmRatio);
      fmIndex_ *= fmFall_;
    }
    float sample = Oscillate(note.wave, p, dt, noise_);
    if (note.detuneCents != 0) {
      sample = 0.5f * (sample + Oscillate(note.wave, twinPhase_, dt * twinRatio_, noise_));
      twinPhase_ = Wrap01(twinPhase_ + dt * twinRatio_);
    }
    if (note.filter != Filter::None) {
      if (i % kFilterStride == 0) filter_.Tune(cutoff_, note.resonance);
      sample = filter_.Process(note.filter, sample);
    }
    float level = envelope_.Next(i);
    if (note.tremoloHz > 0) {
      // Starts at full level and dips by the depth once per cycle.
      level *= 1.0f - note.tremoloDepth * 0.5f * (1.0f - sine(Wrap01(tremoloPhase_ + 0.25f)));
      tremoloPhase_ = Wrap01(tremoloPhase_ + note.tremoloHz * kSampleTime);
    }

    *left++ += sample * level * gainLeft_;
    *right++ += sample * level * gainRight_;

    phase_ = Wrap01(phase_ + dt);
    if (i < lengthFrames_) {
      frequency_ *= glideStep_;
      cutoff_ *= sweepStep_;
    }
  }
  i_ = end;
}

void Mix::Play(const Note& note) {
  Voice voice(note);
  const int first = FramesIn(note.start);
  EnsureFrames(first + voice.Frames());
  const auto at = static_cast<std::size_t>(first);
  voice.Render(left_.data() + at, right_.data() + at, voice.Frames());
}

void Mix::Add(const Mix& other, float gain) {
  EnsureFrames(other.Frames());
  for (std::size_t i = 0; i < other.left_.size(); ++i) {
    left_[i] += gain * other.left_[i];
    right_[i] += gain * other.right_[i];
  }
}

void Mix::Echo(float delaySeconds, float feedback, float wet, bool pingPong, bool circular) {
  const int delay = std::max(1, FramesIn(delaySeconds));
  const int frames = Frames();
  if (!circular) {
    // Grow until the echoes are 50 dB below the dry sound: the rest cannot be heard.
    const float fade = std::log(0.003f / std::max(wet, 0.003f)) / std::log(std::clamp(feedback, 0.01f, 0.95f));
    const int repeats = static_cast<int>(std::ceil(fade));
    EnsureFrames(frames + delay * (repeats + 1));
  }
  const int n = Frames();
  std::vector<float> lineLeft(static_cast<std::size_t>(n), 0.0f);
  std::vector<float> lineRight(static_cast<std::size_t>(n), 0.0f);
  // A loop is walked twice so its start already hears the echoes of its end.
  const int laps = circular ? 2 : 1;
  for (int lap = 0; lap < laps; ++lap) {
    for (int i = 0; i < n; ++i) {
      const int from = i - delay;
      float tapLeft = 0, tapRight = 0;
      if (from >= 0 || circular) {
        const auto j = static_cast<std::size_t>(from >= 0 ? from : from + n);
        tapLeft = lineLeft[j];
        tapRight = lineRight[j];
      }
      const auto at = static_cast<std::size_t>(i);
      if (pingPong) {
        lineLeft[at] = 0.5f * (left_[at] + right_[at]) + feedback * tapRight;
        lineRight[at] = feedback * tapLeft;
      } else {
        lineLeft[at] = left_[at] + feedback * tapLeft;
        lineRight[at] = right_[at] + feedback * tapRight;
      }
      if (lap == laps - 1) {
        left_[at] += wet * tapLeft;
        right_[at] += wet * tapRight;
      }
    }
  }
}

void Mix::Wrap(float seconds) {
  const int n = FramesIn(seconds);
  EnsureFrames(n);
  for (int i = n; i < Frames(); ++i) {
    const auto to = static_cast<std::size_t>(i % n);
    left_[to] += left_[static_cast<std::size_t>(i)];
    right_[to] += right_[static_cast<std::size_t>(i)];
  }
  left_.resize(static_cast<std::size_t>(n));
  right_.resize(static_cast<std::size_t>(n));
}

void Mix::Keep(float fromSeconds, float seconds) {
  const auto from = static_cast<std::ptrdiff_t>(FramesIn(fromSeconds));
  const int n = FramesIn(seconds);
  EnsureFrames(static_cast<int>(from) + n);
  left_.erase(left_.begin(), left_.begin() + from);
  right_.erase(right_.begin(), right_.begin() + from);
  left_.resize(static_cast<std::size_t>(n));
  right_.resize(static_cast<std::size_t>(n));
}

float Mix::Loudest() const {
  float loudest = 0;
  for (std::size_t i = 0; i < left_.size(); ++i) loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
  return loudest;
}

std::vector<std::int16_t> Mix::ToPcm(float peak) const {
  const float loudest = Loudest();
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
  std::vector<std::int16_t> pcm(left_.size() * 2);
  // Rounds half away from zero, like lround, without a library call per sample.
  const auto round = [scale](float x) {
    const float v = x * scale;
    return static_cast<std::int16_t>(v + (v >= 0 ? 0.5f : -0.5f));
  };
  for (std::size_t i = 0; i < left_.size(); ++i) {
    pcm[2 * i] = round(left_[i]);
    pcm[2 * i + 1] = round(right_[i]);
  }
  return pcm;
}

}  // namespace plumora::synth
