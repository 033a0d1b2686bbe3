#pragma once
#include "common/colors.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/routine/routine.h"

namespace plumora {

class GameObject;
class PlayerController;
class SpawnManager;
class SpriteRenderer;

/// One element of a four-circle, with a trigger over the element and a particle system
/// on its first child: a bird of its colour that enters it scores at once and takes a new
/// colour, and the circle goes back to its pool 0.3 s later; a bird of another colour dies.
class FourCircleCollision : public Behaviour {
 public:
  Ref<PlayerController> _pl;
  Ref<SpawnManager> _sm;
  /// The element's colour.
  Colors currentColorState = Colors::Pink;
  /// The colour's shape mark on the element (scene-set).
  Ref<SpriteRenderer> mark;

  /// The element takes colour `i` (and shows its mark).
  void ChangeState(int i);
  /// Timed routine: the element stops touching the bird, and `delayTime` scaled seconds
  /// later the circle `go` goes back to pool `id`.
  Routine CallWithDelay(Ref<GameObject> go, int id, float delayTime);

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
