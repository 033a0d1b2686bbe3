#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace plumora {

/// How one of the game's clips is synthesised: its name and the function that makes its PCM.
struct ClipRecipe {
  const char* name;
  std::vector<std::int16_t> (*build)();
};

/// The one-shot effects and the ship's engine loop.
std::span<const ClipRecipe> SoundEffectRecipes();
/// The two music loops, "menuMusic" and "gameMusic".
std::span<const ClipRecipe> MusicRecipes();

}  // namespace plumora
