#pragma once
#include <vector>

#include "common/colors.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class GameManager;
class LineRenderer;
class PlayerController;
class SpawnManager;
class SpriteRenderer;

/// One ring of a ring pair: a hoop the bird flies through, seen from above. The spawner
/// places two at the same x, paints one in the bird's colour and the other in another.
/// A hard ring (pool 0) must be passed downward and is watched by two UpDownTriggers; an
/// easy ring (pool 4) may be crossed either way and is watched by one UpDownTriggerEasy.
/// A pass without touching the rim (a swish) earns a combo point before the score.
/// Touching the rim stops the bird's forward flight, resets the combo and arms a check
/// that kills a bird drifting more than 3 units back; passing the pair without going
/// through either ring kills once the bird is 3 to 4 units past it.
///
/// On the ring's root, with the solid rim colliders (their contacts are the rim touches)
/// and a line renderer; the triggers are children.
class Ring : public SpawnableBehaviour {
 public:
  Ref<PlayerController> _pl;
  Ref<GameManager> _gm;
  Ref<SpawnManager> _sm;
  /// Local scale on creation, restored in the pool.
  Vec3 _initialScale{1, 1, 1};
  /// Passed downward only; set by the spawner.
  bool isHard = false;
  /// Switched off whenever the ring is reset.
  Ref<LineRenderer> lineRenderer;
  Colors currentColorState = Colors::Pink;
  /// The near (lower) half of the hoop, drawn in front of the bird.
  Ref<SpriteRenderer> bottomSpriteRenderer;
  /// The far (upper) half, drawn behind the bird.
  Ref<SpriteRenderer> topSpriteRenderer;
  /// The colour's shape mark in the opening, over the sky (scene-set).
  Ref<SpriteRenderer> mark;
  /// Effects shown when the ring scores; the last one is the clean-pass effect.
  std::vector<Ref<GameObject>> particleEffects;
  /// The bird scored through this ring.
  bool gotPoint = false;
  /// Hard ring: the bird entered the upper trigger first.
  bool gotInWithDown = false;
  /// The bird touched this ring's rim.
  bool touchedBad = false;
  /// The ring grows until it is recycled.
  bool scaleRingBeforeDie = false;
  /// Rim contacts are ignored (an easy ring that has scored).
  bool muteCollisionRing = false;
  bool callEndPointOnce = false;
  /// The other ring of the pair; set by the spawner on both.
  Ref<Ring> brotherRing;
  /// The back-bound check is armed (after a rim touch).
  bool playerTouchedCheckBackBound = false;
  /// Tutorial arrows for a pass from above and from below.
  Ref<GameObject> upArrows;
  Ref<GameObject> downArrows;

  /// Paints both halves with colour `state` and shows its mark.
  void ChangeColorState(int state);
  /// Sets the local scale x (the ring's width); y and z stay.
  void ChangeRingSize(float width);
  bool GetIsHard() const { return isHard; }
  void SetIsHard(bool state) { isHard = state; }
  /// The scoring finish: effects, a new colour for the bird, the ring grows, stops
  /// touching the bird, and goes back to its pool 0.3 s later (its brother at once).
  void EndPoint();
  /// Clears a ring's run state (the flags, the arrows, the line); nothing for none.
  static void ResetDefaultRing(Ring* r);
  /// Resets both rings of `r`'s pair, then ends the run. Every death path of a pair goes
  /// through here, so a revived bird meets clean rings.
  static void KillWithPair(Ring& r, GameManager* gm);

  /// The initial scale and no rotation; the position stays.
  void SetInitialScale() override;

 protected:
  void OnCreate() override;
  void Update() override;
  void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace plumora
