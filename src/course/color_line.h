#pragma once
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class BoxCollider2D;
class Collider2D;
class GameManager;
class PlayerController;
class SpawnManager;
class SpriteRenderer;

/// The colour line (pool 1): a short gap painted in the bird's colour that glides up and
/// down the screen between black bars. Any pass through the gap scores and recolours the
/// bird; the line never compares colours (the spawner paints it for the bird), and only
/// the bars, which carry CollisionBlackLine, kill.
///
/// On the line's root: this behaviour and a trigger BoxCollider2D whose world height is
/// the gap's. A full sweep from the bottom of the view to the top takes 5 seconds of
/// scaled time, whatever the gap's size.
class ColorLine : public SpawnableBehaviour {
 public:
  /// Seconds of a full sweep between the limits.
  static constexpr float kSweepSeconds = 5;

  Ref<PlayerController> _pl;
  Ref<GameManager> _gm;
  Ref<SpawnManager> _sm;
  /// The line's own trigger; its world height is the gap's.
  Ref<BoxCollider2D> _boxCollider2D;
  /// Local scale at the first frame, restored in the pool.
  Vec3 _initialScale{1, 1, 1};
  /// The line glides (set by MakeMovingLine).
  bool _moving = false;
  /// World y of the centre at the start and the end of the current leg.
  float _startPoint = 0;
  float _targetPoint = 0;
  /// Seconds spent on the current leg, and its length.
  float _journey = 0;
  float _duration = 0;
  /// The centre's range: the whole gap stays on screen.
  float _minPoint = 0;
  float _maxPoint = 0;
  /// The gap's renderer (scene-set).
  Ref<SpriteRenderer> spriteRenderer;
  /// The colour's shape mark drawn on the gap, a child of the line kept square whatever
  /// the gap's height (scene-set).
  Ref<SpriteRenderer> mark;

  /// Paints the gap with the flat material of colour `state`, and its mark.
  void ChangeColorState(int state);
  /// Sets the line's local scale y (the gap's height); x and z stay.
  void ChangeLineSize(float height);
  /// Starts the glide from a random height towards the top.
  void MakeMovingLine();
  /// The scoring step, a few frames after the bird has left the gap: score, a new colour
  /// for the bird, and back to the pool. Runs even if the run ended meanwhile.
  void DelayCall();

  /// World position (0, 0, 0), the initial scale and no rotation.
  void SetInitialScale() override;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  bool FetchCollider();
  void ComputeLimits();
  void StartLeg(float from, float to, float duration);
  void KeepMarkSquare();
};

}  // namespace plumora
