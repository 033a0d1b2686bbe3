#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/physics/collision2d.h"

class b2World;

namespace plumora {

class Collider2D;
class Rigidbody2D;

/// The 2D physics of one engine (Box2D inside): add it with
/// `engine.AddModule<PhysicsWorld>()` before creating rigid bodies and colliders.
///
/// Each fixed step, after every FixedUpdate: bodies and static colliders take the poses
/// code gave their transforms, the world steps, the bodies' poses go back to the
/// transforms, and then the trigger and contact events of the step are delivered. An
/// overlap that begins anywhere in a step (moved by code before it, or by the step
/// itself) is reported after that same step. No game code ever runs inside Box2D.
///
/// Events and what stops them:
/// - a collider whose object is deactivated, or that is disabled, leaves the world
///   silently: no trigger exit on either side (a trigger switched off while the bird is in
///   it does not count as the bird leaving it); back in the world, an overlap is a fresh
///   enter. Nothing is delivered to an object that is inactive when its turn comes;
/// - a layer change (or a change of the matrix) refilters at once: a pair that may no
///   longer touch ends in the next step, with a trigger exit as any ending overlap, and a
///   pair that may touch again begins in the next step. A collider scaled down to nothing
///   lets go the same way;
/// - at least one side of a pair must be a dynamic body: static and kinematic colliders
///   never report each other. Triggers overlapping triggers do report.
/// Bodies never sleep, so no event is missed. The events of one step come in Box2D's
/// order, which is the same on every run.
class PhysicsWorld : public EngineModule {
 public:
  /// Layers are numbered 0 to 31.
  static constexpr int kLayerCount = 32;

  explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  /// Makes colliders on layers `a` and `b` pass through each other (`ignore` true) or
  /// collide again. Every pair of layers collides until told otherwise.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  /// One step of `seconds`: sync from transforms, step, write back, deliver events.
  void FixedStep(float seconds) override;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class ContactRecorder;

  /// What one step observed between two colliders.
  struct ContactEvent {
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind;
    Collider2D* a;
    Collider2D* b;
    Rigidbody2D* aBody;
    Rigidbody2D* bBody;
    Vec2 normal;            // from a towards b
    Vec2 relativeVelocity;  // a's velocity minus b's
    int pointCount;
    std::array<ContactPoint2D, 2> points;
  };
  struct Internals;

  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void Refilter(Collider2D& collider);
  bool LayersCollide(int a, int b) const { return (masks_[a] >> b & 1u) != 0; }
  Rigidbody2D* NearestBody(const Collider2D& collider) const;

  void SyncBodies(float seconds);
  void SyncColliders();
  void SyncCollider(Collider2D& collider);
  void Attach(Collider2D& collider, Rigidbody2D* rb);
  void Detach(Collider2D& collider);
  void Reshape(Collider2D& collider);
  void ApplyMass(Rigidbody2D& rb);
  void WriteBack();
  void Deliver();
  void DeliverSide(const ContactEvent& e, bool sideA);

  std::unique_ptr<Internals> internals_;
  b2World* world_;                      // owned by internals_
  std::vector<Rigidbody2D*> bodies_;    // enabled rigid bodies, in the order they joined
  std::vector<Collider2D*> colliders_;  // enabled colliders, in the order they joined
  std::vector<ContactEvent> events_;    // this step's events, delivered after it
  std::uint32_t masks_[kLayerCount];    // bit b of masks_[a]: layers a and b collide
  bool inStep_ = false;
};

}  // namespace plumora
