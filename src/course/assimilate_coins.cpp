/*
 * Runs the magnet pickup from its show roll to its disappearance. OnEnable and Start both roll,
 * Update bobs it, and the bird's touch switches the magnet on and schedules DisablePowerUpObject.
 * The alreadyActivated flag spans that delay, so one appearance is taken once.
 */
#include "course/assimilate_coins.h"

#include "course/bobbing.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/random/random.h"
#include "platform/render/particle_system.h"
#include "progress/power_ups_manager.h"
#include "run/player_controller.h"

namespace plumora {

namespace {
/// Speed once it bobs between the edges.
constexpr float kBobSpeed = 1.0f;
}  // namespace

void AssimilateCoins::RollToShow() {
  const PowerUp* magnet = PowerUpsManager::Instance()->GetPowerUp(static_cast<int>(EPowerUps::CoinMagnetFrequency));
  frequency = magnet != nullptr ? magnet->CurrentValue() : 0.0f;
  // At a frequency of 0.3 a draw of 0.5 hides the pickup and a draw of 0.3 keeps it; without a
  // record the frequency is 0.
  if (Random::Value() > frequency) gameObject().SetActive(false);
}

void AssimilateCoins::OnEnable() { RollToShow(); }

void AssimilateCoins::Start() {
  RollToShow();
  Vec3 at = transform().Position();
  at.y = Random::Range(-4.0f, 4.0f);
  transform().SetPosition(at);
}

void AssimilateCoins::Update() { BobAcrossView(transform(), speed, kBobSpeed); }

void AssimilateCoins::OnTriggerEnter2D(Collider2D& other) {
  if (alreadyActivated || !other.gameObject().CompareTag("Player")) return;
  alreadyActivated = true;
  if (ParticleSystem* effect = ps.Get()) effect->Play();
  if (PlayerController* bird = other.gameObject().GetComponent<PlayerController>()) {
    bird->AssimilatePowerUpOn();
  } else {
    Log::Info("AssimilateCoins: No playerController found on object collision!");
  }
  // The pickup stays active and keeps bobbing for these 0.25 s.
  Invoke<&AssimilateCoins::DisablePowerUpObject>(0.25f);
}

void AssimilateCoins::DisablePowerUpObject() {
  alreadyActivated = false;
  gameObject().SetActive(false);
}

}  // namespace plumora
