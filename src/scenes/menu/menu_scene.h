#pragma once

namespace plumora {

class Engine;

/// "Menu": the main menu with its settings, the power-up upgrades and the links out of the
/// game; the scene the game opens in.
void RegisterMenuScene(Engine& engine);

}  // namespace plumora
