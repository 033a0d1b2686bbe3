#pragma once

namespace plumora {

class GameObject;
class Collider2D;
struct Collision2D;

/// Delivers outside events to the behaviours of one object that are enabled on an active
/// object, in creation order. The physics layer calls these after each step.
class Messages {
 public:
  static void TriggerEnter(GameObject& target, Collider2D& other);
  static void TriggerExit(GameObject& target, Collider2D& other);
  static void CollisionEnter(GameObject& target, Collision2D& collision);
};

}  // namespace plumora
