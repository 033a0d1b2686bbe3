#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace plumora {

class PhysicsWorld;

/// How a rigid body moves.
enum class RigidbodyType {
  Dynamic,    ///< moved by gravity, forces, contacts and its velocity
  Kinematic,  ///< moved by its velocity only; pushes dynamic bodies and is never pushed
  Static,     ///< moved only by code
};

/// The settings a rigid body starts with; each has a setter as well.
struct RigidbodyDef {
  RigidbodyType type = RigidbodyType::Dynamic;
  /// Kilograms, whatever the size of the colliders.
  float mass = 1;
  /// Linear damping: each step multiplies the velocity by 1 / (1 + step * drag).
  float drag = 0;
  /// The same for turning.
  float angularDrag = 0.05f;
  /// Multiplies the world's gravity (0, -9.81) for this body.
  float gravityScale = 1;
  /// Nothing turns the body: contacts, forces and angular velocity are ignored.
  bool freezeRotation = false;
};

/// A world position and a rotation about z in degrees.
struct Pose2D {
  Vec2 position;
  float rotation = 0;

  bool operator==(const Pose2D&) const = default;
};

/// A 2D rigid body: the scene object moves with it, and the colliders on the object and
/// its children move with the object. Velocities are world units per second, angular
/// velocity degrees per second, forces newtons.
///
/// The body and the transform stay one: code may move the object through its transform
/// at any time (the bird is translated every frame) and the body takes the new pose
/// before the next step, keeping its velocity; after each step the body's pose is
/// written back to the transform. Deactivating the object (or disabling this component)
/// takes the body out of the world; its velocity is kept for when it comes back.
/// Box2D caps a body's travel at 2 units and a quarter turn per step (100 units and 4500
/// degrees per second at the fixed step of 0.02 s).
/// @warning Nothing is simulated unless the engine has a PhysicsWorld module.
class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(RigidbodyDef def = {});
  ~Rigidbody2D() override;

  /// Dynamic, kinematic or static; a change ends and restarts the body's touches.
  RigidbodyType Type() const { return def_.type; }
  void SetType(RigidbodyType type);

  /// World units per second.
  Vec2 Velocity() const;
  /// Takes effect from the next step, which integrates from exactly this value.
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  /// The settings of RigidbodyDef, each as described there.
  float GravityScale() const { return def_.gravityScale; }
  void SetGravityScale(float scale);
  /// Kilograms.
  float Mass() const { return def_.mass; }
  /// @warning Takes a positive mass.
  void SetMass(float mass);
  /// Linear damping.
  float Drag() const { return def_.drag; }
  void SetDrag(float drag);
  /// Angular damping.
  float AngularDrag() const { return def_.angularDrag; }
  void SetAngularDrag(float drag);
  /// Nothing turns the body while this is set.
  bool FreezeRotation() const { return def_.freezeRotation; }
  /// Freezing also stops any turning at once.
  void SetFreezeRotation(bool freeze);

  /// Pushes the body's centre with `force` during the next step; forces added between
  /// two steps add up. Only dynamic bodies in the world feel forces.
  void AddForce(Vec2 force);
  /// Carries the body to `position` during the next step (so it sweeps through what lies
  /// between, unlike a teleport through the transform); its velocity is back to what it
  /// was afterwards. Forces and contacts of that step can still deflect a dynamic body.
  void MovePosition(Vec2 position);

  /// Where to draw the object `alpha` (0 to 1) of a fixed step after the last step: the
  /// object's pose, moved back by what the last step moved it times (1 - alpha). Drawing
  /// this removes the judder of fixed steps that do not line up with frames.
  Pose2D DrawPose(float alpha) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  RigidbodyDef def_;
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  Vec2 velocity_{};            // kept while there is no body
  float angularVelocity_ = 0;  // degrees per second, kept while there is no body
  Pose2D synced_;              // the transform's pose as the body last knew it
  Pose2D stepStart_;           // the body's pose before and after the last step
  Pose2D stepEnd_;
  Vec2 moveTarget_{};
  Vec2 velocityBeforeMove_{};
  bool moving_ = false;  // MovePosition is waiting for the next step
  bool massDirty_ = true;
};

}  // namespace plumora
