/*
 * Sets up one Pool on its own game object at creation and passes pickups in and out of it; an
 * unknown kind or a lost pool yields nullptr.
 */
#include "run/pooling.h"

#include "platform/core/engine.h"
#include "run/pool.h"

namespace plumora {

void Pooling::OnCreate() {
  if (Pooling* live = instance.Get(); live != nullptr && live != this) {
    // Only this component goes; the game object and the live pooling stay.
    gameObject().GetEngine().Destroy(this);
    return;
  }
  instance = this;
  auto* pool = gameObject().AddComponent<Pool>();
  pool->SetUpPool(slowMotionPowerUp_Template, kSlowMotionCopies);
  slowMotionPowerUp_Pool = pool;
}

GameObject* Pooling::GetElement(PowerUpPool p) {
  Pool* pool = slowMotionPowerUp_Pool.Get();
  return p == PowerUpPool::SlowMotion && pool != nullptr ? pool->Dequeue() : nullptr;
}

void Pooling::StoreElement(PowerUpPool p, GameObject* obj) {
  Pool* pool = slowMotionPowerUp_Pool.Get();
  if (p == PowerUpPool::SlowMotion && pool != nullptr) pool->Enqueue(obj);
}

}  // namespace plumora
