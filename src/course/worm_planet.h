#pragma once
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class GrenadeLauncher;
class PlayerController;
class SpriteRenderer;
class WormMoveUp;

/// The worm planet (pool 6): a small planet on the bottom edge of the screen or, flipped
/// (y scale -1), hanging from the top, with a worm on it that fires one grenade at the
/// bird when the bird comes near. The spawner decides top or bottom and the grenade's
/// speed; the planet goes back to its pool once the bird is 5 units past it, and comes
/// back unflipped, the worm alive and the launcher loaded.
///
/// The worm's child 0 is its squashed picture, its children 1 and up the living worm
/// (the body and the launcher).
class WormPlanet : public SpawnableBehaviour {
 public:
  /// How far the bird must be past the planet before it goes back to its pool.
  static constexpr float kRecycleDistance = 5;

  /// Local scale at the first frame.
  Vec3 _initialScale{1, 1, 1};
  Ref<PlayerController> _pl;
  /// The worm (scene-set).
  Ref<GameObject> worm;
  Ref<GrenadeLauncher> grenadeLauncher;
  /// The grenade (scene-set).
  Ref<GameObject> glProjectile;
  Ref<WormMoveUp> wormMoveUp;
  /// The planet's picture (scene-set).
  Ref<SpriteRenderer> planet;

  /// The worm alive and its launcher loaded again, the planet unflipped, new colours.
  void ResetWorm();
  /// Gives the planet a random muted warm colour.
  void SetRandomPlanetSkinColor();

  /// World origin, the initial scale, no rotation, then ResetWorm.
  void SetInitialScale() override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
