#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/bounds.h"
#include "platform/physics/collider_geometry.h"
#include "platform/physics/rigidbody.h"

class b2Body;
class b2Fixture;

namespace plumora {

class PhysicsWorld;

/// The settings every collider starts with.
struct ColliderDef {
  /// A trigger reports overlaps (enter, exit) and never pushes anything.
  bool isTrigger = false;
  /// Centre of the shape in the object's local space (so it scales with the object).
  Vec2 offset{};
  /// Coulomb friction, mixed with the other collider's as sqrt(a * b).
  float friction = 0.4f;
  /// Restitution: 0 stops dead, 1 bounces back at full speed.
  float bounciness = 0;
};

/// A 2D collision shape on a scene object. It moves with the Rigidbody2D on its object or
/// on the nearest parent (the attached rigid body). Without one it is a static collider
/// that follows its object's transform before each step, which is how code-moved rings
/// and walls are meant to work. Shapes scale with the object's lossy scale.
///
/// Events go to the behaviours of the collider's object and of its rigid body's object (if
/// different), each with the other collider, after the step that produced them:
///   OnTriggerEnter2D / OnTriggerExit2D when either collider is a trigger;
///   OnCollisionEnter2D once per touch of two solid colliders.
/// Layers come from the collider's own object (see PhysicsWorld's collision matrix).
/// @warning Nothing is simulated unless the engine has a PhysicsWorld module; add it
///          before creating physics objects.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// A trigger reports overlaps and pushes nothing.
  bool IsTrigger() const { return def_.isTrigger; }
  /// Turning a touching collider into a trigger (or back) starts a fresh touch.
  void SetIsTrigger(bool isTrigger);
  /// The shape's centre in the object's local space.
  Vec2 Offset() const { return def_.offset; }
  void SetOffset(Vec2 offset);
  /// The surface settings of ColliderDef, fixed at creation.
  float Friction() const { return def_.friction; }
  float Bounciness() const { return def_.bounciness; }

  /// The shape's world-space box, from the transform as it is now (no step needed).
  Bounds2D Bounds() const;
  /// The enabled Rigidbody2D this collider moves with, or nullptr for a static collider.
  Rigidbody2D* AttachedRigidbody() const;

 protected:
  explicit Collider2D(ColliderDef def) : def_(def) {}

  /// Writes the outline, in the collider's local space, mapped through `map`.
  virtual void Describe(const physics_detail::Affine2& map, physics_detail::ColliderGeometry& out) const = 0;
  /// Subclasses call this when a shape field changes; the body takes it before the next step.
  void ShapeChanged() { ++shapeVersion_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

 private:
  friend class PhysicsWorld;
  friend class ContactRecorder;

  ColliderDef def_;
  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;         // the static body of a collider without a rigid body
  Rigidbody2D* attached_ = nullptr;   // the rigid body the fixture is on
  physics_detail::Affine2 builtMap_;  // the shape's map into its body when it was built
  std::uint32_t shapeVersion_ = 0;
  std::uint32_t builtVersion_ = 0;
  Pose2D followed_;         // the pose the static body was last given
  bool empty_ = false;      // too small to touch anything: filtered out
  bool refixture_ = false;  // the fixture must be made again (trigger flag changed)
};

}  // namespace plumora
