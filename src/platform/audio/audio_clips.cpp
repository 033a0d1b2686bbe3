/*
 * Keeps the process's clips in one list behind a lock: registering appends a clip for each recipe,
 * looking one up scans the list by name, and listing them copies out the pointers. Clips are never
 * removed, so what Get and All hand out stays valid after the lock is released.
 */
#include "platform/audio/audio_clips.h"

#include <algorithm>
#include <mutex>

#include "platform/audio/synth.h"
#include "platform/log/assert.h"

namespace plumora {

static_assert(AudioClip::kSampleRate == synth::kSampleRate, "Clips hold what the synthesiser makes.");

namespace {

struct Registry {
  std::mutex lock;  // the sound device's worker reads the list while scenes may register
  // Held by pointer so that a clip keeps its address when the list grows; references given out
  // earlier survive later registrations.
  std::vector<std::unique_ptr<AudioClip>> clips;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void AudioClips::Register(std::span<const ClipRecipe> recipes) {
  Registry& registry = TheRegistry();
  std::lock_guard hold(registry.lock);
  for (const ClipRecipe& recipe : recipes) {
    // The scan includes clips this same call has just added, so a name repeated within one table
    // is caught too.
    const bool known = std::any_of(registry.clips.begin(), registry.clips.end(),
                                   [&](const auto& clip) { return clip->Name() == recipe.name; });
    PLUMORA_ASSERT(!known, "A clip of that name is registered already: give each recipe its own name.");
    PLUMORA_ASSERT((recipe.build != nullptr) != (recipe.score != nullptr),
                   "A recipe makes its clip whole (build) or writes its score (score): one of the two.");
    if (recipe.score != nullptr) {
      registry.clips.push_back(std::make_unique<AudioClip>(recipe.name, recipe.score));
    } else {
      registry.clips.push_back(std::make_unique<AudioClip>(recipe.name, recipe.build));
    }
  }
}

const AudioClip& AudioClips::Get(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard hold(registry.lock);
  auto found = std::find_if(registry.clips.begin(), registry.clips.end(),
                            [&](const auto& clip) { return clip->Name() == name; });
  PLUMORA_ASSERT(found != registry.clips.end(), "No clip of that name: register its recipe with AudioClips::Register first.");
  return **found;
}

// A snapshot in registration order: clips registered after the call are not in it.
std::vector<const AudioClip*> AudioClips::All() {
  Registry& registry = TheRegistry();
  std::lock_guard hold(registry.lock);
  std::vector<const AudioClip*> all;
  all.reserve(registry.clips.size());
  for (const auto& clip : registry.clips) all.push_back(clip.get());
  return all;
}

}  // namespace plumora
