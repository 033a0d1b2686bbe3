#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plumora {

namespace synth {
struct Score;
struct LoopStart;
class LoopStartMaker;
}  // namespace synth

/// A sound the game plays, by the name its scenes know it by. An effect is 16-bit
/// interleaved stereo PCM at 44.1 kHz (what the sound device takes), made whole by its
/// recipe when first needed; a music loop is never made whole: a player synthesises it as
/// it plays, from its score. Clips never change once made, and may be made on any thread
/// (a second caller waits for the first).
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  /// A clip of `samples` (left and right in turn), made already.
  AudioClip(std::string name, std::vector<std::int16_t> samples);
  /// An effect that `make` synthesises when it is first needed.
  AudioClip(std::string name, std::vector<std::int16_t> (*make)());
  /// A music loop played from the score that `score` writes.
  AudioClip(std::string name, synth::Score (*score)());
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  /// Unique among the clips of this process: backends key what they keep per clip by it.
  std::uint32_t Id() const { return id_; }
  /// A music loop, played from its score (it has no Samples()).
  bool IsStreamed() const { return score_ != nullptr; }
  /// Made already: an effect's samples, or a loop's score and start.
  bool IsMade() const { return made_.load(std::memory_order_acquire); }
  /// Makes the clip now if it is not made yet (a worker making clips ahead of their use).
  void Make() const;
  /// Makes some more of the clip, about `frames` frames of a music loop's start (an effect
  /// whole), for a thread that cannot wait for all of it: true once the clip is made.
  /// @warning From one thread only, the one that draws the frames.
  bool MakeSome(int frames) const;

  /// The samples, left and right in turn, made on the first call.
  /// @warning Not for a music loop (IsStreamed()).
  const std::vector<std::int16_t>& Samples() const;
  /// A loop's score (cheap: its notes) and its start (a stretch of synthesis), each made
  /// on its first call.
  /// @warning Music loops only.
  const synth::Score& LoopScore() const;
  const synth::LoopStart& LoopStartState() const;
  /// Sample frames: a loop's lap; an effect's whole length, which makes it.
  int Frames() const;
  /// Seconds, as Frames().
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(kSampleRate); }

 private:
  std::string name_;
  std::uint32_t id_;
  std::vector<std::int16_t> (*make_)() = nullptr;
  synth::Score (*score_)() = nullptr;
  mutable std::once_flag once_;       // everything: the samples, or the score and its start
  mutable std::once_flag scoreOnce_;  // a loop's score alone (cheap: notes, no synthesis)
  mutable std::atomic<bool> made_{false};
  mutable std::vector<std::int16_t> samples_;
  mutable std::unique_ptr<synth::Score> loop_;
  mutable std::unique_ptr<synth::LoopStart> start_;
  mutable std::unique_ptr<synth::LoopStartMaker> maker_;  // a start MakeSome has under way
};

}  // namespace plumora
