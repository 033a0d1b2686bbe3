#pragma once
#include "common/scene_names.h"

namespace plumora {

class Engine;

/// The scene the game opens in.
inline constexpr const char* kStartScene = scenes::kMenu;

/// Registers every scene recipe of the game with `engine`.
void RegisterScenes(Engine& engine);

}  // namespace plumora
