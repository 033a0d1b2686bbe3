#pragma once
// Box2D behind the physics layer: only the physics .cpp files include this.
#include <box2d/box2d.h>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace plumora {

/// Box2D's two callbacks in one: which pairs may touch (the layer matrix; shapes too small
/// to touch), and the touches that begin and end while the world steps. Box2D also ends
/// touches outside a step, when a body or fixture leaves the world; those are dropped on
/// purpose (see PhysicsWorld).
class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactRecorder(PhysicsWorld& world) : world_(world) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  PhysicsWorld& world_;
};

struct PhysicsWorld::Internals {
  Internals(PhysicsWorld& owner, b2Vec2 gravity) : world(gravity), recorder(owner) {}
  b2World world;
  ContactRecorder recorder;
};

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

inline b2BodyType ToBodyType(RigidbodyType type) {
  switch (type) {
    case RigidbodyType::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

/// The collider a fixture was made for.
inline Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace plumora
