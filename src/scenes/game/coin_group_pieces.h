#pragma once
// The pieces the coin formations are built of, for the formation recipes.
#include "platform/core/math.h"

namespace plumora {

class GameObject;

namespace game_scene {

/// The bobbing five-coin bonus, rare, as a child of `parent`.
GameObject& AddFiveCoin(GameObject& parent, Vec3 at);
/// A five-coin bonus fixed in its formation.
GameObject& AddStaticFiveCoin(GameObject& parent, Vec3 at);
/// The magnet pickup in its bubble; it bobs up and down the view.
GameObject& AddMagnetPickup(GameObject& parent, Vec3 at);
/// A deadly rock of one of three `shape`s, tumbling slowly.
GameObject& AddRock(GameObject& parent, Vec3 at, int shape);

}  // namespace game_scene
}  // namespace plumora
