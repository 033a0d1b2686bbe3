#pragma once
#include <array>
#include <memory>

#include "common/colors.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class Animator;
class AudioClip;
class CircleCollider2D;
class Levels_GameManager;
class Material;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Wings;

/// The bird of a level: flies right at a fixed speed while `move` is on, flaps on a tap or
/// Space (carried out by the next physics step), falls, wraps from one screen edge to the
/// other, and takes a new colour each time it scores a ring, which tells the colour walk
/// which colour the next ring must have. The run's bird without its special modes.
///
/// On the object tagged "Player", with a dynamic Rigidbody2D, a CircleCollider2D, an
/// Animator and two wing children tagged "Wings".
class LevelsPlayer : public Behaviour {
 public:
  /// World position of the screen's lower-left corner, set when the bird is created.
  static inline Vec3 downPoint{};
  /// Forward speed in world units per second.
  static constexpr float movementSpeed = 2.5f;

  Ref<Rigidbody2D> _rb;
  Ref<Levels_GameManager> _gmLevels;
  Ref<CircleCollider2D> _circleCollider2D;
  std::array<Ref<Wings>, 2> _wings{};
  /// Upward speed a flap sets (scene-set).
  float jumpValue = 0;
  /// The bird's colour; the scene's value is the start colour.
  Colors currentColorState = Colors::Pink;
  /// Wing and smoke colours, by colour (scene-set).
  std::array<std::shared_ptr<Material>, 4> wingMaterials{};
  Ref<SpriteRenderer> wing1;
  Ref<SpriteRenderer> wing2;
  Ref<ParticleSystem> smoke;
  Ref<ParticleSystem> sparks;
  Ref<ParticleSystem> fire;
  Ref<ParticleSystem> changeColor;
  const AudioClip* audio_flap = nullptr;
  /// Forward motion is on; a rim touch clears it, a flap, leaving a ring and a revive set it.
  bool move = true;
  Ref<Animator> _anim;
  /// A flap waits for the next physics step.
  bool didFlap = false;
  /// Combo-effect stage: 0 none, 1 smoke, 2 smoke, sparks and fire.
  int activatedParticle = 0;

  /// Draws a new colour (never the same) and applies it: wings, smoke, swatch, burst, and the
  /// next ring of the colour walk.
  void ChangeState();
  void ChangeWingsColor();
  void ActivateParticles();
  void DisableParticles();
  void AddToJumpValue(float val) { jumpValue += val; }

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace plumora
