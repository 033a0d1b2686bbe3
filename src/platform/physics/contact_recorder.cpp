// Which pairs may touch, what a step saw, and handing it out after the step.
#include "platform/core/game_object.h"
#include "platform/core/messages.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internals.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace plumora {

namespace {
bool IsTriggerPair(const b2Contact& contact) {
  return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}
}  // namespace

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D& ca = ColliderOf(*a);
  const Collider2D& cb = ColliderOf(*b);
  if (ca.empty_ || cb.empty_) return false;
  return world_.LayersCollide(ca.gameObject().Layer(), cb.gameObject().Layer());
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  Collider2D& a = ColliderOf(*contact->GetFixtureA());
  Collider2D& b = ColliderOf(*contact->GetFixtureB());
  PhysicsWorld::ContactEvent e{};
  e.a = &a;
  e.b = &b;
  e.aBody = a.attached_;
  e.bBody = b.attached_;
  if (IsTriggerPair(*contact)) {
    e.kind = PhysicsWorld::ContactEvent::Kind::TriggerEnter;
  } else {
    e.kind = PhysicsWorld::ContactEvent::Kind::CollisionEnter;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    e.normal = FromB2(manifold.normal);
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
      e.points[static_cast<std::size_t>(i)] = {FromB2(manifold.points[i]), {}, manifold.separations[i]};
    }
    e.relativeVelocity = FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity() -
                                contact->GetFixtureB()->GetBody()->GetLinearVelocity());
  }
  world_.events_.push_back(e);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  // Outside a step a touch ends because a body or fixture left the world (an object was
  // switched off): by design that is not leaving a trigger. Solid touches report no end.
  if (!world_.inStep_ || !IsTriggerPair(*contact)) return;
  Collider2D& a = ColliderOf(*contact->GetFixtureA());
  Collider2D& b = ColliderOf(*contact->GetFixtureB());
  PhysicsWorld::ContactEvent e{};
  e.kind = PhysicsWorld::ContactEvent::Kind::TriggerExit;
  e.a = &a;
  e.b = &b;
  e.aBody = a.attached_;
  e.bBody = b.attached_;
  world_.events_.push_back(e);
}

void PhysicsWorld::Deliver() {
  // Handlers may switch objects off (their colliders then leave the world, which records
  // nothing outside a step) or on (they join at the next step): the list stays as it is.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    DeliverSide(events_[i], true);
    DeliverSide(events_[i], false);
  }
  events_.clear();
}

void PhysicsWorld::DeliverSide(const ContactEvent& e, bool sideA) {
  Collider2D& own = sideA ? *e.a : *e.b;
  Collider2D& other = sideA ? *e.b : *e.a;
  Rigidbody2D* ownBody = sideA ? e.aBody : e.bBody;
  // An earlier handler of this step may have switched this side off.
  if (!own.IsActiveAndEnabled() || own.gameObject().IsDestroying()) return;
  GameObject* targets[2] = {&own.gameObject(), nullptr};
  if (ownBody != nullptr && &ownBody->gameObject() != targets[0]) targets[1] = &ownBody->gameObject();

  Collision2D collision;
  if (e.kind == ContactEvent::Kind::CollisionEnter) {
    collision.collider = &other;
    collision.rigidbody = sideA ? e.bBody : e.aBody;
    collision.ownCollider = &own;
    collision.ownRigidbody = ownBody;
    collision.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
    collision.contactCount = e.pointCount;
    // Box2D's normal points from a to b; the receiver is pushed away from the other.
    const Vec2 normal = sideA ? -e.normal : e.normal;
    for (int i = 0; i < e.pointCount; ++i) {
      const auto& p = e.points[static_cast<std::size_t>(i)];
      collision.contacts[static_cast<std::size_t>(i)] = {p.point, normal, p.separation};
    }
  }
  for (GameObject* target : targets) {
    if (target == nullptr || target->IsDestroying()) continue;
    switch (e.kind) {
      case ContactEvent::Kind::TriggerEnter:
        Messages::TriggerEnter(*target, other);
        break;
      case ContactEvent::Kind::TriggerExit:
        Messages::TriggerExit(*target, other);
        break;
      case ContactEvent::Kind::CollisionEnter:
        Messages::CollisionEnter(*target, collision);
        break;
    }
  }
}

}  // namespace plumora
