#pragma once
#include <array>

#include "platform/core/math.h"

namespace plumora {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point where two solid colliders touch.
struct ContactPoint2D {
  /// World position.
  Vec2 point;
  /// Unit normal pointing from the other collider towards the receiving one (the way the
  /// receiver is pushed).
  Vec2 normal;
  /// Penetration as a negative distance (Box2D keeps a few millimetres of overlap).
  float separation = 0;
};

/// A touch of two solid colliders as one side sees it (OnCollisionEnter2D). The pointers
/// are valid for the duration of the call.
struct Collision2D {
  /// The other collider, the one that was hit.
  Collider2D* collider = nullptr;
  /// The other collider's rigid body, or nullptr when it is a static collider.
  Rigidbody2D* rigidbody = nullptr;
  /// The receiving side's own collider and rigid body.
  Collider2D* ownCollider = nullptr;
  Rigidbody2D* ownRigidbody = nullptr;
  /// Receiver's velocity minus the other's, as they met (before the step resolved it).
  Vec2 relativeVelocity;
  int contactCount = 0;
  std::array<ContactPoint2D, 2> contacts{};

  /// The other collider's object.
  GameObject& gameObject() const;
};

}  // namespace plumora
