#pragma once
// The coins, bonuses, magnet pickup and rocks of the run, and the templates of the four
// coin-group pools (7 to 10). Other course templates put coins into themselves with AddCoin.
#include "platform/core/math.h"
#include "platform/core/template.h"

namespace plumora {

class GameObject;

namespace game_scene {

/// How many coin formations there are: one per coin-group pool.
inline constexpr int kCoinGroupKinds = 4;

/// A coin worth 1 as a child of `parent` at a local position.
GameObject& AddCoin(GameObject& parent, Vec3 at);
/// The template of coin-group pool 7 + `kind`: 0 the flap wave, 1 the halo, 2 the fork,
/// 3 the rock gate. Each formation has the magnet pickup before it and the rare bobbing
/// five-coin bonus after it.
Template CoinGroupTemplate(int kind);
/// The bird's magnet field: a trigger child tagged "Magnet", which coins fly in from while
/// the magnet is on.
void AddMagnetField(GameObject& bird);

}  // namespace game_scene
}  // namespace plumora
