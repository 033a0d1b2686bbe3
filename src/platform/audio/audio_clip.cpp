#include "platform/audio/audio_clip.h"

#include <atomic>

#include "platform/log/assert.h"

namespace plumora {

namespace {
std::atomic<std::uint32_t> g_nextClipId{0};
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)), id_(g_nextClipId++) {
  PLUMORA_ASSERT(samples_.size() % kChannels == 0, "A clip holds whole stereo frames: left and right in turn.");
}

}  // namespace plumora
