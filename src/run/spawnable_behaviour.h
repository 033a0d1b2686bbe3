#pragma once
#include "platform/core/behaviour.h"
#include "run/i_spawnable.h"

namespace plumora {

/// A course object that is its own behaviour: it keeps the pool index the spawner gives it
/// and is the scene object it sits on. Each kind still says how it is put back into shape.
class SpawnableBehaviour : public Behaviour, public ISpawnable {
 public:
  /// The pool this object belongs to, set by the spawner when the pool is filled.
  int objectID = 0;

  int GetObjectID() const override { return objectID; }
  void SetObjectID(int id) override { objectID = id; }
  GameObject& GetSceneObject() override { return gameObject(); }
};

}  // namespace plumora
