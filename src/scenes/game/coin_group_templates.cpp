// The four coin formations, one per coin-group pool. Every formation is centred on its
// group's position (the spawner sets only its x; it stays at mid height), carries the
// magnet pickup before it and the rare bobbing five-coin bonus after it, and keeps within
// the space the spawner leaves around a group (see game_tuning.h).
#include <cmath>
#include <numbers>

#include "course/coin_group.h"
#include "platform/core/engine.h"
#include "platform/log/assert.h"
#include "scenes/game/coin_group_pieces.h"
#include "scenes/game/coin_templates.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// x of coin `i` of a line of `count` coins centred on 0.
float CentredX(int i, int count) { return (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * kCoinSpacing; }

/// The flap wave: the path of steady tapping.
void FlapWave(GameObject& group) {
  for (int i = 0; i < kWaveCoins; ++i) {
    const float x = CentredX(i, kWaveCoins);
    AddCoin(group, {x, kWaveAmplitude * std::sin(kTau * x / kWaveLength), 0});
  }
}

/// The halo: a ring of coins round a fixed five-coin bonus.
void Halo(GameObject& group) {
  for (int i = 0; i < kHaloCoins; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(kHaloCoins);
    AddCoin(group, {kHaloRadius * std::cos(a), kHaloRadius * std::sin(a), 0});
  }
  AddStaticFiveCoin(group, {0, 0, 0});
}

/// The fork: a stem that splits into a rising and a falling branch.
void Fork(GameObject& group) {
  const int length = kForkStemCoins + kForkBranchCoins;
  for (int i = 0; i < kForkStemCoins; ++i) AddCoin(group, {CentredX(i, length), 0, 0});
  const float split = CentredX(kForkStemCoins - 1, length);
  for (int i = kForkStemCoins; i < length; ++i) {
    const float x = CentredX(i, length);
    const float rise = (x - split) * kForkSlope;
    AddCoin(group, {x, rise, 0});
    AddCoin(group, {x, -rise, 0});
  }
}

/// The rock gate: a straight line of coins through two rocks.
void RockGate(GameObject& group) {
  for (int i = 0; i < kGateCoins; ++i) AddCoin(group, {CentredX(i, kGateCoins), 0, 0});
  AddRock(group, {0, kGateRockY, 0}, 0);
  AddRock(group, {0, -kGateRockY, 0}, 1);
}

using Formation = void (*)(GameObject& group);
constexpr Formation kFormations[kCoinGroupKinds] = {FlapWave, Halo, Fork, RockGate};

}  // namespace

Template CoinGroupTemplate(int kind) {
  PLUMORA_ASSERT(kind >= 0 && kind < kCoinGroupKinds, "Coin groups are kinds 0 to 3 (pools 7 to 10).");
  static constexpr const char* kNames[kCoinGroupKinds] = {"CoinWave", "CoinHalo", "CoinFork", "CoinRockGate"};
  const Formation formation = kFormations[kind];
  return Template(kNames[kind], [formation](GameObject& group) {
    AddMagnetPickup(group, {kMagnetPickupLeadX, 0, 0});
    formation(group);
    AddFiveCoin(group, {kFiveCoinTrailX, 0, 0});
    group.AddComponent<CoinGroup>();
  });
}

}  // namespace plumora::game_scene
