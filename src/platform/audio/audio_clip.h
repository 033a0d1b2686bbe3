#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plumora {

/// A sound in memory: 16-bit interleaved stereo PCM at 44.1 kHz, with a name the game's
/// scenes know it by. Clips are made once and never change.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  AudioClip(std::string name, std::vector<std::int16_t> samples);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  /// Left and right samples in turn.
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  /// Sample frames (one left and one right sample each).
  int Frames() const { return static_cast<int>(samples_.size() / kChannels); }
  /// Seconds.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(kSampleRate); }
  /// Unique among the clips of this process: backends key their converted copies by it.
  std::uint32_t Id() const { return id_; }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  std::uint32_t id_;
};

}  // namespace plumora
