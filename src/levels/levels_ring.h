#pragma once
#include <vector>

#include "common/colors.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class Levels_GameManager;
class LevelsPlayer;
class LineRenderer;
class SpriteRenderer;

/// One ring of a level, passed from above, downward, only in the bird's colour. It is
/// painted by the colour walk when its turn comes, may glide back and forth between two
/// points, and is destroyed with its brother shortly after it scored. Flying past it (or its
/// pair) without a pass fails the attempt 1 to 2 units after it.
///
/// On the ring's root, with the solid rim colliders and a line renderer; its two triggers
/// (the lower one tagged "DownTrigger") are children with Levels_UpDownTrigger.
class Levels_Ring : public Behaviour {
 public:
  Ref<LevelsPlayer> _plLevels;
  Ref<Levels_GameManager> _gmLevels;
  Vec3 _initialScale{1, 1, 1};
  /// Time spent on the current leg of a moving ring, and the seconds per leg.
  float moveJourney = 0;
  float moveDuration = 2;
  Ref<LineRenderer> lineRenderer;
  Colors currentColorState = Colors::Pink;
  Ref<SpriteRenderer> bottomSpriteRenderer;
  Ref<SpriteRenderer> topSpriteRenderer;
  /// The colour's shape mark in the opening.
  Ref<SpriteRenderer> mark;
  /// Effects shown when the ring scores; the last one is the clean-pass effect.
  std::vector<Ref<GameObject>> particleEffects;
  bool gotPoint = false;
  bool gotInWithDown = false;
  bool touchedBad = false;
  bool scaleRingBeforeDie = false;
  /// EndPoint has run.
  bool muteRing = false;
  /// The two ends of a moving ring's path (world x, y).
  Vec2 startPoint{};
  Vec2 endPoint{};
  bool movesOnAxis = false;
  /// The other ring of a pair, or none.
  Ref<Levels_Ring> brotherRing;

  /// Paints both halves and the mark in colour `state`.
  void ChangeColorState(int state);
  /// The scoring finish: effects, a new colour for the bird, growth, out of the bird's way,
  /// and gone with its brother 0.2 s later.
  void EndPoint();
  void DestroyRing();
  /// One frame of the glide between the two points.
  void MovingRing();
  /// Clears the pass and stops a moving ring, so a revived bird can try again.
  void ResetRing();
  bool IsCandidateToMove() const;

 protected:
  void OnCreate() override;
  void Update() override;
  void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace plumora
