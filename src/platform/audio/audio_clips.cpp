#include "platform/audio/audio_clips.h"

#include <algorithm>
#include <thread>

#include "platform/audio/synth.h"
#include "platform/log/assert.h"

namespace plumora {

static_assert(AudioClip::kSampleRate == synth::kSampleRate, "Clips hold what the synthesiser makes.");

namespace {

struct Registry {
  std::vector<const ClipRecipe*> recipes;
  std::vector<std::unique_ptr<AudioClip>> clips;  // made from the first clips.size() recipes
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// A browser page without threads makes every clip on its one thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkers = false;
#else
constexpr bool kWorkers = true;
#endif

// The clips of `recipes`, the slow ones made on workers beside the quick ones.
std::vector<std::unique_ptr<AudioClip>> Make(std::span<const ClipRecipe* const> recipes) {
  std::vector<std::vector<std::int16_t>> pcm(recipes.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    if (recipes[i]->slow && kWorkers) workers.emplace_back([&pcm, &recipes, i] { pcm[i] = recipes[i]->build(); });
  }
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    if (!recipes[i]->slow || !kWorkers) pcm[i] = recipes[i]->build();
  }
  for (std::thread& w : workers) w.join();
  std::vector<std::unique_ptr<AudioClip>> clips;
  clips.reserve(recipes.size());
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    clips.push_back(std::make_unique<AudioClip>(recipes[i]->name, std::move(pcm[i])));
  }
  return clips;
}

}  // namespace

void AudioClips::Register(std::span<const ClipRecipe> recipes) {
  Registry& registry = TheRegistry();
  for (const ClipRecipe& recipe : recipes) {
    const bool known = std::any_of(registry.recipes.begin(), registry.recipes.end(),
                                   [&](const ClipRecipe* r) { return std::string_view(r->name) == recipe.name; });
    PLUMORA_ASSERT(!known, "A clip of that name is registered already: give each recipe its own name.");
    registry.recipes.push_back(&recipe);
  }
}

std::vector<std::unique_ptr<AudioClip>> AudioClips::Build() { return Make(TheRegistry().recipes); }

const std::vector<std::unique_ptr<AudioClip>>& AudioClips::All() {
  Registry& registry = TheRegistry();
  if (registry.clips.size() < registry.recipes.size()) {
    const std::span<const ClipRecipe* const> fresh(registry.recipes.data() + registry.clips.size(),
                                                   registry.recipes.size() - registry.clips.size());
    for (auto& clip : Make(fresh)) registry.clips.push_back(std::move(clip));
  }
  return registry.clips;
}

const AudioClip& AudioClips::Get(std::string_view name) {
  const auto& all = All();
  auto found = std::find_if(all.begin(), all.end(), [&](const auto& clip) { return clip->Name() == name; });
  PLUMORA_ASSERT(found != all.end(), "No clip of that name: register its recipe with AudioClips::Register first.");
  return **found;
}

}  // namespace plumora
