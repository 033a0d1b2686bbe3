#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/routine/routine.h"

namespace plumora {

class GameObject;
class PlayerController;
class SlideRing;
class SpawnManager;

/// One of the slide ring's two triggers. The entry trigger pulls a bird of the tube's
/// colour in: held at the tube's height, 8 units a second faster. The exit trigger lets it
/// go at its old speed, scores, recolours it and recycles the tube 0.3 s later while it
/// shrinks. Either trigger kills a bird of another colour, and fires once.
class SlideRingCollision : public Behaviour {
 public:
  /// Speed the bird gains in the tube.
  static constexpr float kVacuumBoost = 8;

  Ref<PlayerController> _pl;
  Ref<SpawnManager> _sm;
  /// The bird's speed before it entered a tube (shared by all tubes: one bird, one tube
  /// at a time).
  static inline float oldMovementSpeed = 0;
  /// The tube (scene-set).
  Ref<SlideRing> sr;
  /// The entry trigger (true) or the exit trigger (scene-set).
  bool startRing = false;

  /// Timed routine: the tube shrinks, and `delayTime` scaled seconds later its triggers are
  /// armed again and it goes back to pool `id`.
  Routine CallWithDelay(Ref<GameObject> go, int id, float delayTime);
  /// Timed routine: shrinks the tube by 0.03 in x and y each frame for `time` seconds.
  Routine ScaleAnimation(float time);

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void PullIn(PlayerController& pl, SlideRing& tube);
  void LetGo(PlayerController& pl, SlideRing& tube);
};

}  // namespace plumora
