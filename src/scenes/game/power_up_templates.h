#pragma once
// The templates of the power-up pickups and the ship zone (the spawner's pool 11).
#include "platform/core/math.h"
#include "platform/core/template.h"

namespace plumora {

class GameObject;

namespace game_scene {

/// Pool 11: four blocks of three lanes, with laser gates, mines, coins, the magnet pickup
/// and a combo prize at the end, between the trigger that makes the bird a ship and the
/// one that ends it.
Template ShipZoneTemplate();
/// The slow-motion pickup that four-circles put into the sky (the pickup pool of Pooling).
Template SlowMotionPickupTemplate();
/// A combo pickup as a child of `parent`.
GameObject& AddComboPickup(GameObject& parent, Vec3 at);

}  // namespace game_scene
}  // namespace plumora
