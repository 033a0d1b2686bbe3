#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internals.h"
#include "platform/physics/rigidbody.h"

namespace plumora {

namespace {
// Box2D's recommended iterations; the game has few contacts, so more buys nothing.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Sized for a busy course, so a step never grows these.
constexpr std::size_t kReservedBodies = 64;
constexpr std::size_t kReservedColliders = 1024;
constexpr std::size_t kReservedEvents = 256;

void AssertLayer(int layer) {
  PLUMORA_ASSERT(layer >= 0 && layer < PhysicsWorld::kLayerCount, "Layers are numbered 0 to 31.");
}
}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : internals_(std::make_unique<Internals>(*this, ToB2(gravity))) {
  world_ = &internals_->world;
  // A sleeping body stops reporting contacts; every trigger pass must be seen.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(&internals_->recorder);
  world_->SetContactFilter(&internals_->recorder);
  std::fill(std::begin(masks_), std::end(masks_), ~0u);
  bodies_.reserve(kReservedBodies);
  colliders_.reserve(kReservedColliders);
  events_.reserve(kReservedEvents);
}

PhysicsWorld::~PhysicsWorld() {
  // The engine removes its objects before its modules; anything left must not reach back.
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    rb->world_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->attached_ = nullptr;
    c->world_ = nullptr;
  }
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  AssertLayer(a);
  AssertLayer(b);
  if (ignore) {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  } else {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  }
  for (Collider2D* c : colliders_) Refilter(*c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  AssertLayer(a);
  AssertLayer(b);
  return !LayersCollide(a, b);
}

void PhysicsWorld::FixedStep(float seconds) {
  PLUMORA_ASSERT(seconds > 0, "A physics step takes a positive length (the engine passes the fixed step).");
  SyncBodies(seconds);
  SyncColliders();
  for (Rigidbody2D* rb : bodies_) {
    if (rb->massDirty_) ApplyMass(*rb);
  }
  inStep_ = true;
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  // Box2D updates contacts before it moves the bodies; a second pass of zero length brings
  // them up to the poses this step produced, so an overlap the step caused is reported
  // after this step rather than the next.
  world_->Step(0, kVelocityIterations, kPositionIterations);
  inStep_ = false;
  WriteBack();
  Deliver();
}

// ---- membership ---------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& collider) {
  // Its fixture is made at the next step: a pooled object switched on and off again
  // between two steps costs Box2D nothing.
  colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  Detach(collider);
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
}

void PhysicsWorld::Refilter(Collider2D& collider) {
  if (collider.fixture_ != nullptr) collider.fixture_->Refilter();
}

Rigidbody2D* PhysicsWorld::NearestBody(const Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->Parent()) {
    const GameObject* object = &t->gameObject();
    for (Rigidbody2D* rb : bodies_) {
      if (&rb->gameObject() == object) return rb;
    }
  }
  return nullptr;
}

}  // namespace plumora
