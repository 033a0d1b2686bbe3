#pragma once
// A pilot for long runs on the real course: it reads the obstacle the bird is flying towards
// (the spawner's last painted one) and steers for the part of the bird's colour. It either
// taps like a player (real flaps under real gravity), or guides the bird's height directly
// for scripted runs that must not depend on a controller's skill.
#include <optional>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class FourCircle;
class GameObject;
class PlayerController;
class Rigidbody2D;
class Ring;
class ScriptedInput;
class SpawnManager;

namespace test {

class CoursePilot {
 public:
  enum class Mode {
    /// Taps the screen like a player: it times each flap by where the bird will be.
    Tap,
    /// Moves the bird's height towards its target at a steady climb and fall.
    Guide,
  };

  CoursePilot(Mode mode, PlayerController& bird, ScriptedInput& input, SpawnManager& spawner);

  /// Decides this frame's input; call before each frame.
  void Step();

 private:
  /// Where the bird should be: height `y`, and, for a pass at one place, the x where the
  /// bird crosses the obstacle there, how far before and after it the path counts, and how
  /// fast the mark moves up or down meanwhile.
  struct Aim {
    float y = 0;
    std::optional<float> crossX;
    float before = 0;
    float after = 0;
    float drift = 0;
    /// The mark turns back at these heights (a gliding gap).
    float low = -100;
    float high = 100;

    /// The mark `t` seconds from now.
    float At(float t) const;
  };

  Aim AimFor(float x);
  Aim RingAim(Ring& ring, float x);
  Aim CircleAim(FourCircle& circle, float x);
  void Tap(const Aim& aim, float x);
  /// How far from its mark the bird strays while it crosses, flying on from `y` at `vy`
  /// with one flap `flapAt` seconds from now (none when negative).
  float Miss(const Aim& aim, float x, float y, float vy, float flapAt) const;
  void Guide(float target);

  Mode mode_;
  PlayerController& bird_;
  Rigidbody2D& body_;
  ScriptedInput& input_;
  SpawnManager& spawner_;
  /// A circle whose element the bird has just been put onto: the bird keeps its height
  /// until the circle has gone.
  Ref<GameObject> heldBy_;
  float heldY_ = 0;
};

}  // namespace test
}  // namespace plumora
