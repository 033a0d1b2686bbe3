#pragma once
#include <array>
#include <memory>

#include "common/colors.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"
#include "run/bird_flight.h"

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
/// the burst, magnet, slow motion, ship and vacuum modes of this bird, whose operations
/// live in player_burst.cpp, player_magnet.cpp, player_slow_motion.cpp and
/// player_ship_mode.cpp.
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
  float shipSpeed = bird_flight::kShipSpeed;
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

  // ---- special modes ---------------------------------------------------------------------
  /// Ends a burst: forward flight again, the gauge emptied and charging.
  void SetBurstFalse();
  /// Starts the magnet (again from its full time when already on): coins the magnet field
  /// touches fly to the bird for 3 pi real seconds, shown by two pulsing waves.
  void AssimilatePowerUpOn();
  void AssimilatePowerUpOff();
  bool IsAssimilatePowerUp() const;
  /// Gives (true) or takes the slow-motion charge; giving shows the button with its seconds.
  void SetSlowMotionPowerUpValue(bool value);
  /// A slow-motion charge is held (or running).
  bool GetSlowMotionPowerUpValue() const;
  /// The slow-motion button: the game at 0.7 for the power-up's seconds of real time, with
  /// a stronger glow. Nothing while it runs.
  void EnableSlowMotionPowerUp();
  /// Timed routine on real time: the button's countdown, then the end of slow motion.
  Routine CountDownSlowMotionPowerUp(float time);
  /// Ends slow motion and resets its button and the glow (the effects profile outlives the
  /// scene, so replaying calls this too).
  void DisableSlowMotionPowerUp();
  /// Turns the bird into the ship: stopped dead, upright within a second, steered by
  /// holding a finger instead of flapping.
  void ActivateShipMode();
  /// Back to flapping; the ship's picture leaves and hides 1.5 s later.
  void DeactivateShipMode();
  void DisableShipObject();
  /// Timed routine: turns the bird upright over `time` scaled seconds.
  Routine IdlePlayerRotation(float time);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ClampVelocity();
  void KeepInBand();
  Vec3 Position() const;
  /// The A key or a long leftward swipe starts a burst once the gauge is full.
  void BurstInput();
  /// The backward push of each physics step of a burst.
  void BurstForce();
  /// Inside a slide ring: held at the tube's height with a little jitter.
  void HoldInVacuum();
  /// The magnet's two pulsing waves and its real-time clock.
  void MagnetWaves();
  /// Holding a finger pushes the ship up; the ship's picture tilts with its climb.
  void ShipSteering();
  /// Seconds a slow motion lasts at the bought level.
  static float SlowMotionSeconds();

  bool isInShipMode_ = false;
};

}  // namespace plumora
