#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/template.h"
#include "run/power_up_pool.h"

namespace plumora {

class GameObject;
class Pool;

/// The run's pools of pickups, reached through `instance`: for now the slow-motion pickup,
/// which four-circles put into the sky and which returns itself when taken or left behind.
class Pooling : public Behaviour {
 public:
  /// Copies made of the slow-motion pickup when the pool is set up.
  static constexpr int kSlowMotionCopies = 5;

  /// The live pooling, registered on creation.
  static inline Ref<Pooling> instance;

  /// The slow-motion pickups.
  Ref<Pool> slowMotionPowerUp_Pool;
  /// The slow-motion pickup (scene-set).
  Template slowMotionPowerUp_Template{};

  /// A pickup of kind `p` out of its pool, or nullptr.
  GameObject* GetElement(PowerUpPool p);
  /// Puts a pickup of kind `p` back.
  void StoreElement(PowerUpPool p, GameObject* obj);

 protected:
  void OnCreate() override;
};

}  // namespace plumora
