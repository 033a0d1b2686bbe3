#pragma once
#include <array>
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/colors.h"

namespace plumora {

class Animator;
class BlockBorders;
class BurstSlider;
class CircleCollider2D;
class GameManager;
class GameObject;
class Material;
class ParticleSystem;
struct PostProcessingProfile;
class Rigidbody2D;
class Ring;
class ShipDirectionAnimation;
class SpawnManager;
class SpriteRenderer;
class Text;
class Wings;

/// The bird of the endless run. It flies right by itself, gets a fixed upward speed on each
/// tap (the flap is carried out by the next physics step, so several taps before one step
/// make one flap), falls under gravity, wraps from one screen edge to the other and wears
/// one of the four colours; each passed obstacle gives it a new, different colour.
///
/// On the object tagged "Player", with a dynamic Rigidbody2D, a CircleCollider2D, an
/// Animator and two wing children tagged "Wings". Fields marked "special modes" belong to
/// the burst, magnet, slow motion, ship and vacuum modes built on this bird; they are
/// declared here, in their place, and unused until those modes exist.
class PlayerController : public Behaviour {
 public:
  /// World position of the screen's bottom-left corner, set when the bird is created. The
  /// camera keeps y = 0, so the visible band is y in [downPoint.y, -downPoint.y].
  static inline Vec3 downPoint{};

  Ref<Rigidbody2D> _rb;
  /// The body's gravity scale as set in the scene (ship mode changes and restores it).
  float defaultGravityScale = 1;
  /// The spawner; empty while the scene has none.
  Ref<SpawnManager> _sm;
  Ref<GameManager> _gm;
  Ref<CircleCollider2D> _circleCollider2D;
  std::array<Ref<Wings>, 2> _wings{};
  /// Vertical speed a flap sets, in units per second (scene-set).
  float jumpValue = 0;
  Colors currentColorState = Colors::Pink;
  /// Materials of the wings and the smoke, by colour (scene-set).
  std::array<std::shared_ptr<Material>, 4> wingMaterials{};
  Ref<SpriteRenderer> wing1;
  Ref<SpriteRenderer> wing2;
  /// The combo effect: smoke at stage 1, sparks and fire added at stage 2.
  Ref<ParticleSystem> smoke;
  Ref<ParticleSystem> sparks;
  Ref<ParticleSystem> fire;
  /// Burst played on each colour change.
  Ref<ParticleSystem> changeColor;
  /// Animator of the on-screen colour indicator.
  Ref<Animator> colorInfoAnimator;
  // Special modes: burst.
  bool burst = false;
  Ref<BurstSlider> burstSlider;
  bool burstActive = false;
  float burstMagnitude = 0;
  Ref<ParticleSystem> burstParticleSystem;
  bool playParticleSystemOnce = false;
  Ref<Ring> lastTouchedRing;
  // Special modes: the slide-ring vacuum holds the bird at `vacuumHeight`.
  bool enteredVacuum = false;
  float vacuumHeight = 0;
  // Special modes: the magnet's waves.
  Ref<SpriteRenderer> wave1;
  Ref<SpriteRenderer> wave2;
  /// While false the bird does not advance (a ring's edge stopped it); the next flap, the
  /// end of a burst and a revive set it again.
  bool move = true;
  /// Forward speed in units per second; raised at score milestones.
  float movementSpeed = 2.3f;
  /// The bird's animator, looked up only to report its absence.
  Ref<Animator> _anim;
  /// A flap asked for by input, carried out at the next physics step.
  bool didFlap = false;
  // Special modes: magnet, slow motion and ship.
  bool assimilatePowerUp = false;
  float assimilatePowerTimePassed = 0;
  bool hasSlowMotion = false;
  Ref<GameObject> SlowMotionButton;
  Ref<Text> SlowMotionCounter;
  Ref<Animator> shipAnimator;
  Ref<Animator> shipTutorialAnimator;
  Ref<GameObject> shipParticleSystem;
  Ref<ShipDirectionAnimation> shipDirectionAnimation;
  /// Ship mode is on (special modes).
  bool IsInShipMode() const { return isInShipMode_; }
  /// Minimum swipe length for a burst, in pixels: a quarter of the screen height.
  float maxInputDrag = 0;
  /// Where the tracked touch began and where it is now (special modes).
  Vec3 fp{};
  Vec3 lp{};
  /// Forward speed while in ship mode.
  float shipSpeed = 6;
  /// The blocking borders (scene-set; they arrive with the blocking-border obstacles).
  Ref<BlockBorders> blockBorders;
  /// The camera's effects profile (special modes: slow motion).
  std::shared_ptr<PostProcessingProfile> postProcessingProfiler;
  /// Stage of the combo effect: 0 none, 1 smoke, 2 smoke, sparks and fire.
  int activatedParticle = 0;
  bool pressSlowMotionOnce = false;

  /// Draws a new colour, different from the current one, and applies it: wings, smoke,
  /// colour indicator, the colour-change burst, and the next obstacle of the spawner.
  void ChangeState();
  /// Recolours the wings and the smoke to `currentColorState`.
  void ChangeWingsColor();
  /// Advances the combo effect by one stage.
  void ActivateParticles();
  /// Hides the combo effect.
  void DisableParticles();
  void IncrementMovementSpeed(float increment);
  void SetMovementSpeed(float speed);
  float GetMovementSpeed() const;
  void AddToJumpValue(float val);

 protected:
  void OnCreate() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ClampVelocity();
  void KeepInBand();
  Vec3 Position() const;

  bool isInShipMode_ = false;
};

}  // namespace plumora
