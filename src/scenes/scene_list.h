#pragma once

namespace plumora {

class Engine;

/// The scene the game opens in.
inline constexpr const char* kStartScene = "Game";

/// Registers every scene recipe of the game with `engine`.
void RegisterScenes(Engine& engine);

}  // namespace plumora
