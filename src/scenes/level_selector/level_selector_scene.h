#pragma once

namespace plumora {

class Engine;

/// "LevelSelector": the grid of the levels with their description panel.
void RegisterLevelSelectorScene(Engine& engine);

}  // namespace plumora
