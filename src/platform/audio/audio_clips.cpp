#include "platform/audio/audio_clips.h"

#include <algorithm>
#include <thread>

#include "platform/audio/clip_recipes.h"
#include "platform/audio/synth.h"
#include "platform/log/assert.h"

namespace plumora {

static_assert(AudioClip::kSampleRate == synth::kSampleRate, "Clips hold what the synthesiser makes.");

std::vector<std::unique_ptr<AudioClip>> AudioClips::Build() {
  std::vector<const ClipRecipe*> recipes;
  for (const ClipRecipe& r : SoundEffectRecipes()) recipes.push_back(&r);
  for (const ClipRecipe& r : MusicRecipes()) recipes.push_back(&r);
  // The music loops take most of the time; they are made beside the effects.
  std::vector<std::vector<std::int16_t>> pcm(recipes.size());
  std::vector<std::thread> workers;
  const std::size_t effects = SoundEffectRecipes().size();
  for (std::size_t i = effects; i < recipes.size(); ++i) {
    workers.emplace_back([&pcm, &recipes, i] { pcm[i] = recipes[i]->build(); });
  }
  for (std::size_t i = 0; i < effects; ++i) pcm[i] = recipes[i]->build();
  for (std::thread& w : workers) w.join();

  std::vector<std::unique_ptr<AudioClip>> clips;
  clips.reserve(recipes.size());
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    clips.push_back(std::make_unique<AudioClip>(recipes[i]->name, std::move(pcm[i])));
  }
  return clips;
}

const std::vector<std::unique_ptr<AudioClip>>& AudioClips::All() {
  static const std::vector<std::unique_ptr<AudioClip>> library = Build();
  return library;
}

const AudioClip& AudioClips::Get(std::string_view name) {
  const auto& all = All();
  auto found = std::find_if(all.begin(), all.end(), [&](const auto& clip) { return clip->Name() == name; });
  PLUMORA_ASSERT(found != all.end(), "No clip of that name: the clip library lists them in sound_effects.cpp and music.cpp.");
  return **found;
}

}  // namespace plumora
