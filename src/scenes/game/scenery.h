#pragma once

namespace plumora {

class Engine;

namespace game_scene {

/// The sky behind the run: the far sky and a nearer layer of stars, each laid down ahead
/// of the bird by two leapfrogging tiles and drifting for depth, and the planets that
/// drift through it.
void BuildScenery(Engine& engine);

}  // namespace game_scene
}  // namespace plumora
