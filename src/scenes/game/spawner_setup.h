#pragma once

namespace plumora {

class GameObject;

namespace game_scene {

/// Sets up the course of the run on the object tagged "Managers", which already carries
/// the spawner: its gaps, ring heights and cap, its twelve pools in their fixed order, and
/// the pool of slow-motion pickups.
void SetUpSpawner(GameObject& managers);

}  // namespace game_scene
}  // namespace plumora
