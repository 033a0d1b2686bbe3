/*
 * Holds a sound as ready samples, as a function that makes them, or as a score for a streamed
 * loop, and builds the costly part on first need. Make does it in one go and MakeSome in slices;
 * both finish through once_, so only one result is ever stored.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/loop_player.h"
#include "platform/log/assert.h"

namespace plumora {

namespace {
std::atomic<std::uint32_t> g_nextClipId{0};
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), id_(g_nextClipId++), samples_(std::move(samples)) {
  PLUMORA_ASSERT(samples_.size() % kChannels == 0, "A clip holds whole stereo frames: left and right in turn.");
  // Spends the flag, so a later Make skips its body, which would otherwise call make_, never set
  // by this constructor.
  std::call_once(once_, [] {});
  made_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> (*make)())
    : name_(std::move(name)), id_(g_nextClipId++), make_(make) {
  PLUMORA_ASSERT(make_ != nullptr, "An effect needs the function that makes it.");
}

AudioClip::AudioClip(std::string name, synth::Score (*score)())
    : name_(std::move(name)), id_(g_nextClipId++), score_(score) {
  PLUMORA_ASSERT(score_ != nullptr, "A music loop needs the function that writes its score.");
}

AudioClip::~AudioClip() = default;

void AudioClip::Make() const {
  std::call_once(once_, [this] {
    if (score_ != nullptr) {
      start_ = std::make_unique<synth::LoopStart>(synth::MakeLoopStart(LoopScore()));
    } else {
      samples_ = make_();
      PLUMORA_ASSERT(samples_.size() % kChannels == 0, "A recipe makes whole stereo frames: left and right in turn.");
    }
    // Set last, with release order, so a thread that reads the flag with acquire order also sees
    // the finished data.
    made_.store(true, std::memory_order_release);
  });
}

bool AudioClip::MakeSome(int frames) const {
  if (IsMade()) return true;
  if (!IsStreamed()) {
    // Effects cannot be made in slices: the whole clip is made now, whatever `frames` says.
    Make();
    return true;
  }
  if (maker_ == nullptr) maker_ = std::make_unique<synth::LoopStartMaker>(LoopScore());
  if (!maker_->Make(frames)) return false;
  // If Make got here first, its start_ stays and the sliced result is dropped with maker_.
  std::call_once(once_, [this] {
    start_ = std::make_unique<synth::LoopStart>(maker_->Take());
    made_.store(true, std::memory_order_release);
  });
  maker_.reset();
  return true;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
  PLUMORA_ASSERT(!IsStreamed(), "A music loop has no samples: play it through a LoopPlayer.");
  Make();
  return samples_;
}

const synth::Score& AudioClip::LoopScore() const {
  PLUMORA_ASSERT(IsStreamed(), "Only a music loop has a score.");
  // Needs a flag of its own: Make calls this from inside once_, and entering the same flag again
  // would deadlock.
  std::call_once(scoreOnce_, [this] { loop_ = std::make_unique<synth::Score>(score_()); });
  return *loop_;
}

const synth::LoopStart& AudioClip::LoopStartState() const {
  PLUMORA_ASSERT(IsStreamed(), "Only a music loop has a score.");
  Make();
  return *start_;
}

int AudioClip::Frames() const {
  // A loop's length needs only its score, while an effect must be made in full to be counted: 8
  // samples give 4 stereo frames.
  if (IsStreamed()) return synth::FramesIn(LoopScore().seconds);
  return static_cast<int>(Samples().size() / kChannels);
}

}  // namespace plumora
