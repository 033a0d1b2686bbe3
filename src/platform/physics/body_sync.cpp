// Keeping Box2D's bodies and fixtures one with the scene: poses pushed from transforms
// before a step and written back after it, fixtures made, reshaped and moved between
// bodies as colliders, scales and hierarchies change.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internals.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace plumora {

static_assert(physics_detail::kMaxPolygonPoints == b2_maxPolygonVertices);

namespace {
using physics_detail::ColliderGeometry;
using physics_detail::MapInto;

Pose2D WorldPose(const Transform& t) { return {t.Position().XY(), t.Rotation()}; }

// The collider's shape in the frame of the body that carries it: its rigid body's object,
// or (a static collider) its own object.
physics_detail::Affine2 BodyMap(const Collider2D& c, const Rigidbody2D* rb) {
  return MapInto(c.transform(), rb != nullptr ? &rb->transform() : &c.transform());
}

// The Box2D shape for `g`. A degenerate outline gets a tiny stand-in, never touched
// because the contact filter refuses empty colliders.
void FillShape(const ColliderGeometry& g, b2Shape& shape) {
  if (g.isCircle) {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = ToB2(g.center);
    circle.m_radius = g.IsDegenerate() ? b2_linearSlop : g.radius;
    return;
  }
  auto& polygon = static_cast<b2PolygonShape&>(shape);
  if (g.IsDegenerate()) {
    polygon.SetAsBox(b2_linearSlop, b2_linearSlop, ToB2(g.points[0]), 0);
    return;
  }
  b2Vec2 points[physics_detail::kMaxPolygonPoints];
  for (int i = 0; i < g.count; ++i) points[i] = ToB2(g.points[static_cast<std::size_t>(i)]);
  polygon.Set(points, g.count);
}

float DensityOf(const Collider2D& c, bool empty) { return c.IsTrigger() || empty ? 0.0f : 1.0f; }

// Moves the fixtures' boxes in the broad phase to the shapes as they are now.
void Resync(b2Body& body) { body.SetTransform(body.GetPosition(), body.GetAngle()); }
}  // namespace

// ---- rigid bodies -------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  PLUMORA_ASSERT(std::none_of(bodies_.begin(), bodies_.end(),
                              [&](const Rigidbody2D* other) { return &other->gameObject() == &rb.gameObject(); }),
                 "An object carries one Rigidbody2D; put a second body on a child object.");
  const Pose2D pose = WorldPose(rb.transform());
  b2BodyDef def;
  def.type = ToBodyType(rb.def_.type);
  def.position = ToB2(pose.position);
  def.angle = pose.rotation * kDegToRad;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.def_.freezeRotation ? 0.0f : rb.angularVelocity_ * kDegToRad;
  def.linearDamping = rb.def_.drag;
  def.angularDamping = rb.def_.angularDrag;
  def.gravityScale = rb.def_.gravityScale;
  def.fixedRotation = rb.def_.freezeRotation;
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.synced_ = rb.stepStart_ = rb.stepEnd_ = pose;
  rb.massDirty_ = true;
  bodies_.push_back(&rb);
  // Colliders below it move onto it at the next step (SyncColliders).
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  rb.velocity_ = rb.Velocity();
  rb.angularVelocity_ = rb.AngularVelocity();
  rb.moving_ = false;
  // Its colliders lose their fixtures now; those still enabled find a new home next step.
  for (Collider2D* c : colliders_) {
    if (c->attached_ == &rb) Detach(*c);
  }
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rb));
}

void PhysicsWorld::SyncBodies(float seconds) {
  for (Rigidbody2D* rb : bodies_) {
    const Pose2D now = WorldPose(rb->transform());
    if (!(now == rb->synced_)) {
      // Moved by code: a teleport that keeps the velocity.
      rb->body_->SetTransform(ToB2(now.position), now.rotation * kDegToRad);
      rb->synced_ = now;
    }
    rb->stepStart_ = now;
    if (rb->moving_) {
      // The velocity that lands exactly on the target after this step's integration
      // (v += h g s, then v /= 1 + h drag, then x += h v).
      Vec2 v = (rb->moveTarget_ - now.position) / seconds;
      if (rb->def_.type == RigidbodyType::Dynamic) {
        v = v * (1 + seconds * rb->def_.drag) - Gravity() * (rb->def_.gravityScale * seconds);
      }
      rb->velocityBeforeMove_ = rb->Velocity();
      rb->body_->SetLinearVelocity(ToB2(v));
    }
  }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
  rb.massDirty_ = false;
  if (rb.def_.type != RigidbodyType::Dynamic) return;
  // Box2D derives mass from the solid fixtures' areas; the game sets a mass instead and
  // keeps the shapes' centre and spread.
  rb.body_->ResetMassData();
  b2MassData data;
  rb.body_->GetMassData(&data);
  data.I *= rb.def_.mass / data.mass;
  data.mass = rb.def_.mass;
  rb.body_->SetMassData(&data);
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    if (rb->def_.type != RigidbodyType::Static) {
      Transform& t = rb->transform();
      const float z = t.Position().z;
      t.SetPosition({rb->body_->GetPosition().x, rb->body_->GetPosition().y, z});
      t.SetRotation(rb->body_->GetAngle() * kRadToDeg);
      // Read back, so a parent's rounding is not mistaken for a move by code next step.
      rb->synced_ = WorldPose(t);
    }
    rb->stepEnd_ = rb->synced_;
    if (rb->moving_) {
      rb->body_->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
      rb->moving_ = false;
    }
  }
}

// ---- colliders ----------------------------------------------------------------------------

void PhysicsWorld::SyncColliders() {
  for (Collider2D* c : colliders_) SyncCollider(*c);
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  Rigidbody2D* rb = NearestBody(c);
  if (c.fixture_ == nullptr || rb != c.attached_ || c.refixture_) {
    Attach(c, rb);
  } else if (c.builtVersion_ != c.shapeVersion_ || !(BodyMap(c, rb) == c.builtMap_)) {
    Reshape(c);
  }
  if (c.ownBody_ != nullptr) {
    const Pose2D now = WorldPose(c.transform());
    if (!(now == c.followed_)) {
      c.ownBody_->SetTransform(ToB2(now.position), now.rotation * kDegToRad);
      c.followed_ = now;
    }
  }
}

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* rb) {
  Detach(c);
  b2Body* body = nullptr;
  if (rb != nullptr) {
    body = rb->body_;
    rb->massDirty_ = true;
  } else {
    c.followed_ = WorldPose(c.transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(c.followed_.position);
    def.angle = c.followed_.rotation * kDegToRad;
    c.ownBody_ = body = world_->CreateBody(&def);
  }
  c.attached_ = rb;
  c.builtMap_ = BodyMap(c, rb);
  c.builtVersion_ = c.shapeVersion_;
  c.refixture_ = false;
  ColliderGeometry g;
  c.Describe(c.builtMap_, g);
  c.empty_ = g.IsDegenerate();

  b2CircleShape circle;
  b2PolygonShape polygon;
  b2Shape& shape = g.isCircle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(polygon);
  FillShape(g, shape);
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = c.IsTrigger();
  def.density = DensityOf(c, c.empty_);
  def.friction = c.def_.friction;
  def.restitution = c.def_.bounciness;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  c.fixture_ = body->CreateFixture(&def);
}

void PhysicsWorld::Detach(Collider2D& c) {
  if (c.fixture_ != nullptr) {
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
  }
  if (c.attached_ != nullptr) c.attached_->massDirty_ = true;
  c.attached_ = nullptr;
  if (c.ownBody_ != nullptr) {
    world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  }
}

void PhysicsWorld::Reshape(Collider2D& c) {
  // In place: making the fixture anew would end and restart every touch it has.
  c.builtMap_ = BodyMap(c, c.attached_);
  c.builtVersion_ = c.shapeVersion_;
  ColliderGeometry g;
  c.Describe(c.builtMap_, g);
  const bool empty = g.IsDegenerate();
  if (!empty) FillShape(g, *c.fixture_->GetShape());
  if (empty != c.empty_) {
    c.empty_ = empty;
    c.fixture_->SetDensity(DensityOf(c, empty));
    c.fixture_->Refilter();
  }
  if (c.attached_ != nullptr) c.attached_->massDirty_ = true;
  Resync(*c.fixture_->GetBody());
}

}  // namespace plumora
