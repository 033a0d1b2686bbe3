#pragma once
#include <cstdint>
#include <vector>

namespace plumora::synth {

/// Samples per second of everything the synthesiser makes (and of the game's clips).
inline constexpr int kSampleRate = 44100;

/// The frequency of a MIDI note number (69 is A4, 440 Hz; 60 is middle C).
float Hz(float midiNote);

/// The shape of an oscillator. Saw and Square are band-limited (PolyBLEP), so high notes
/// do not alias into harsh whistles; Noise is white noise from the note's seed.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A state-variable filter on a note's voice.
enum class Filter { None, LowPass, HighPass, BandPass };

/// Loudness of a note over time. The attack is linear, the decay exponential towards the
/// sustain level, and the release a quadratic fade that reaches silence exactly, so no
/// note ends in a click.
struct Envelope {
  float attack = 0.003f;   ///< seconds from silence to full level
  float decay = 0.1f;      ///< seconds for the level to fall by a factor e towards `sustain`
  float sustain = 0.0f;    ///< level held until the note's length is over (0 to 1)
  float release = 0.05f;   ///< seconds from the level at the end of the note to silence
};

/// One voice: an oscillator (optionally a detuned twin, frequency modulation, vibrato and
/// tremolo) through an optional filter, shaped by an envelope, placed in the stereo field.
struct Note {
  float start = 0;              ///< seconds into the mix
  float length = 0.1f;          ///< seconds the note is held; the release follows
  float frequency = 440;        ///< Hz at the start
  float glideTo = 0;            ///< Hz reached at the end of `length` (0: steady pitch)
  Wave wave = Wave::Sine;
  Envelope envelope{};
  float volume = 0.5f;
  float pan = 0;                ///< -1 left, 0 centre, 1 right
  float detuneCents = 0;        ///< adds a twin oscillator this many cents higher (0: none)
  float vibratoHz = 0;
  float vibratoSemitones = 0;
  float tremoloHz = 0;
  float tremoloDepth = 0;       ///< 0 to 1
  float fmRatio = 0;            ///< sine modulator at this multiple of the frequency (0: none)
  float fmIndex = 0;            ///< modulation depth in radians at the start
  float fmDecay = 0;            ///< seconds for the depth to fall by a factor e (0: steady)
  Filter filter = Filter::None;
  float cutoff = 2000;          ///< Hz
  float cutoffEnd = 0;          ///< Hz at the end of `length`, swept exponentially (0: steady)
  float resonance = 0.707f;     ///< filter Q
  std::uint32_t seed = 1;       ///< noise seed
  float noisePeriod = 0;        ///< seconds after which the noise repeats (for loops; 0: never)
};

namespace detail {

// The topology-preserving state-variable filter (Zavalishin): stable while its cutoff
// moves, which the sweeps of the effects rely on.
class StateVariableFilter {
 public:
  void Tune(float cutoff, float q);
  float Process(Filter mode, float input);

 private:
  float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

// Walks an envelope one sample at a time without calling exp() per sample.
class EnvelopeWalk {
 public:
  EnvelopeWalk(const Envelope& env, float length);
  float Next(int i);

 private:
  Envelope env_;
  float attackStep_;
  float decayFactor_;
  int attackEnd_;
  int lengthEnd_;
  int releaseFrames_;
  float level_ = 0;
  float decaying_ = 0;
  float endLevel_ = 0;
};

}  // namespace detail

/// One note sounding: it renders its samples a run at a time, each run going on from where
/// the last one stopped, so a note sounds the same made whole or played as it goes.
class Voice {
 public:
  explicit Voice(const Note& note);
  /// Frames from the note's start to the end of its release.
  int Frames() const { return count_; }
  /// Frames rendered so far.
  int Rendered() const { return i_; }
  bool Done() const { return i_ >= count_; }
  /// Adds the next `frames` samples (no more than are left) to `left` and `right`.
  void Render(float* left, float* right, int frames);

 private:
  Note note_;
  int count_;
  float gainLeft_, gainRight_;
  float glideStep_, sweepStep_, fmFall_, twinRatio_, vibratoDepth_;
  int noisePeriod_;
  int lengthFrames_;
  std::uint32_t seed_;
  detail::EnvelopeWalk envelope_;
  detail::StateVariableFilter filter_;
  float frequency_, cutoff_, fmIndex_;
  float phase_ = 0, twinPhase_ = 0.25f, modPhase_ = 0;  // the twin starts apart, or the two add up to a click
  float vibratoPhase_ = 0, tremoloPhase_ = 0;
  std::uint32_t noise_;
  int i_ = 0;
};

/// A float stereo buffer that notes are mixed into; it grows to hold every note's tail
/// and becomes a clip's 16-bit PCM at the end.
class Mix {
 public:
  explicit Mix(float seconds = 0);

  /// Mixes one note in.
  void Play(const Note& note);
  /// Mixes another buffer in at `gain`, from its start.
  void Add(const Mix& other, float gain);
  /// A feedback echo; `pingPong` bounces it between the sides. A one-shot grows until the
  /// echoes have died away; a `circular` one treats the buffer as a loop, so the echoes of
  /// the end sound at the start.
  void Echo(float delaySeconds, float feedback, float wet, bool pingPong, bool circular = false);
  /// Makes the buffer `seconds` long as a loop: whatever rings past the end is added back
  /// at the start, as it would sound while the loop repeats.
  void Wrap(float seconds);
  /// Keeps `seconds` from `fromSeconds` on (to drop a warm-up lap of a loop).
  void Keep(float fromSeconds, float seconds);
  int Frames() const { return static_cast<int>(left_.size()); }

  /// The largest magnitude of any sample, either side.
  float Loudest() const;
  /// Interleaved 16-bit stereo, scaled so the loudest sample sits at `peak` of full scale.
  std::vector<std::int16_t> ToPcm(float peak) const;

 private:
  void EnsureFrames(int frames);

  std::vector<float> left_;
  std::vector<float> right_;
};

/// Whole frames in `seconds`.
int FramesIn(float seconds);

}  // namespace plumora::synth
