#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class GameObject;

/// The spawner of the endless run, on the object tagged "Managers": it builds the course
/// ahead of the bird and paints the next obstacle for the bird's colour. This is the part
/// of it the bird and the run manager talk to.
class SpawnManager : public Behaviour {
 public:
  /// The live spawner, registered on creation.
  static inline Ref<SpawnManager> instance;

  /// The obstacle most recently taken from the queue of uncoloured obstacles: the one the
  /// bird is flying towards (a revive puts the bird back before it).
  Ref<GameObject> lastDequeuedObject;

  /// Paints the next queued obstacle so that the bird's new colour can pass it.
  void UpdateNextObstaclesState();

 protected:
  void OnCreate() override;
};

}  // namespace plumora
