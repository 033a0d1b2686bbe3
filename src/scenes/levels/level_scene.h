#pragma once

namespace plumora {

class Engine;

/// The level scenes "0", "1", ...: one per level of the catalogue, each built from its
/// level file (assets/levels/level_<ID>.json). A file the game refuses is reported in one
/// error line, and the game goes to the level selector instead.
void RegisterLevelScenes(Engine& engine);

}  // namespace plumora
