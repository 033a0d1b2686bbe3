#pragma once
#include <vector>

#include "common/colors.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class LineRenderer;
class ParticleSystem;
class PlayerController;
class SpawnManager;
class SpriteRenderer;

/// The slide ring (pool 5): a tube between two upright rings. Its entry trigger pulls a
/// bird of the tube's colour in (faster by 8, held at the tube's height, no flapping); its
/// exit trigger lets it go, scores and recolours it (no combo point). A bird that reaches
/// the tube without entering it dies. The two SlideRingCollision triggers are the root's
/// children 4 (entry) and 5 (exit); the entry lies more than 3 units before the root.
class SlideRing : public SpawnableBehaviour {
 public:
  /// Children of the root that carry the entry and the exit trigger.
  static constexpr int kEntryTriggerChild = 4;
  static constexpr int kExitTriggerChild = 5;

  Ref<PlayerController> _pl;
  Ref<SpawnManager> _sm;
  /// Local scale at the first frame, restored in the pool.
  Vec3 _initialScale{1, 1, 1};
  Colors currentColorState = Colors::Pink;
  /// The two rings' glow lines.
  Ref<LineRenderer> lineRenderer1;
  Ref<LineRenderer> lineRenderer2;
  /// The near and far halves of the entry ring (1) and of the exit ring (2).
  Ref<SpriteRenderer> bottomSpriteRenderer1;
  Ref<SpriteRenderer> topSpriteRenderer1;
  Ref<SpriteRenderer> bottomSpriteRenderer2;
  Ref<SpriteRenderer> topSpriteRenderer2;
  /// The see-through tube between the rings, and the colour's mark on it (scene-set).
  Ref<SpriteRenderer> tubeRenderer;
  Ref<SpriteRenderer> mark;
  /// Speed streaks while the bird is inside, and the burst at the exit ring.
  Ref<ParticleSystem> dashMotionPS;
  Ref<ParticleSystem> endRingPS;
  /// Coins along the tube, back on each reuse.
  std::vector<Ref<GameObject>> coins;
  /// The bird is inside the tube.
  bool playerEnteredVacuum = false;

  /// Paints both rings, their lines and the tube with colour `state`.
  void ChangeColorState(int state);
  /// Shows every coin of the tube again.
  void SetActiveCoins();

  /// The initial scale, no rotation, the coins back, and a new height in [-2, 2].
  void SetInitialScale() override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
