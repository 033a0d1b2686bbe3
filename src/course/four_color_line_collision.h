#pragma once
#include "common/colors.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class PlayerController;
class SpawnManager;
class SpriteRenderer;

/// One part of a four-colour line, with a trigger over the part: a bird of another colour
/// that enters it dies; a bird of its colour that leaves it scores, takes a new colour and
/// sends the wall back to its pool.
class FourColorLineCollision : public Behaviour {
 public:
  Ref<PlayerController> _pl;
  Ref<SpawnManager> _sm;
  /// The part's colour.
  Colors currentColorState = Colors::Pink;
  /// The colour's shape mark on the part (scene-set).
  Ref<SpriteRenderer> mark;

  /// The part takes colour `i` (and shows its mark).
  void ChangeState(int i);

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace plumora
