#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Animator;
class SpriteRenderer;

/// The worm on a worm planet, with a trigger collider. It wriggles while alive; the bird
/// flying into it squashes it (the run goes on), which also takes its launcher away if
/// it has not fired yet. Its child 0 is the squashed picture, children 1 and up the
/// living worm.
class WormMoveUp : public Behaviour {
 public:
  /// The worm's animator; its bool "Moving" makes it wriggle (scene-set).
  Ref<Animator> animator;
  /// The body parts that take the worm's skin colour (scene-set).
  Ref<SpriteRenderer> h1;
  Ref<SpriteRenderer> h2;
  Ref<SpriteRenderer> h3;
  Ref<SpriteRenderer> h4;

  /// Seven worms in ten get a random warm skin, the others stay white.
  void SetRandomSkinColor();

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
