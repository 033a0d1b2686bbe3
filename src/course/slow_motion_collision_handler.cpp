#include "course/slow_motion_collision_handler.h"

#include "course/four_circle.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "run/player_controller.h"
#include "run/pooling.h"

namespace plumora {

void SlowMotionCollisionHandler::Start() {
  if (GameObject* bird = FindWithTag("Player")) _pl = bird->GetComponent<PlayerController>();
  if (!_pl) Log::Info("SlowMotionCollisionHandler Start: No instance of player found!");
}

void SlowMotionCollisionHandler::OnEnable() { collided = false; }

void SlowMotionCollisionHandler::Update() {
  const PlayerController* pl = _pl.Get();
  // Without a bird nobody can take the pickup or leave it behind: it goes back at once,
  // so that the sky is free for the next one.
  if (pl != nullptr && !(transform().Position().x < pl->transform().Position().x - kLeftBehind)) return;
  Store();
  FourCircle::powerUpIsInScene = false;
}

void SlowMotionCollisionHandler::OnTriggerEnter2D(Collider2D& other) {
  PlayerController* pl = _pl.Get();
  if (collided || pl == nullptr || pl->GetSlowMotionPowerUpValue() || !other.gameObject().CompareTag("Player")) return;
  pl->SetSlowMotionPowerUpValue(true);
  collided = true;
  // Four-circles still see a pickup "in the scene" until the slow motion it gave has
  // ended, so that no second one is placed meanwhile.
  Store();
}

void SlowMotionCollisionHandler::Store() {
  if (Pooling* pooling = Pooling::instance.Get()) pooling->StoreElement(PowerUpPool::SlowMotion, &gameObject());
  gameObject().SetActive(false);
}

}  // namespace plumora
