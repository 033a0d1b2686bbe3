/*
 * Keeps a body's settings and velocities on the component and mirrors them into a Box2D body while
 * one exists. The setters store a value before forwarding it, so a change made outside the world
 * is not lost. Enabling registers the component with the engine's PhysicsWorld, and disabling or
 * destroying it takes it out again.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/log/assert.h"
#include "platform/physics/physics_internals.h"

namespace plumora {

Rigidbody2D::Rigidbody2D(RigidbodyDef def) : def_(def) {
  PLUMORA_ASSERT(def.mass > 0, "A Rigidbody2D needs a positive mass.");
}

Rigidbody2D::~Rigidbody2D() {
  // OnDisable clears world_, so this removes only a body that is still registered.
  if (world_ != nullptr) world_->RemoveBody(*this);
}

void Rigidbody2D::SetType(RigidbodyType type) {
  if (def_.type == type) return;
  def_.type = type;
  if (body_ == nullptr) return;
  body_->SetType(ToBodyType(type));
  // Box2D recomputes mass from the fixtures on a type change, so the configured mass has to be
  // applied again.
  massDirty_ = true;
}

Vec2 Rigidbody2D::Velocity() const { return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_ != nullptr) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  return body_ != nullptr ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // While rotation is frozen the request is stored as 0, so unfreezing later does not bring it
  // back.
  angularVelocity_ = def_.freezeRotation ? 0.0f : degreesPerSecond;
  if (body_ != nullptr) body_->SetAngularVelocity(angularVelocity_ * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
  def_.gravityScale = scale;
  if (body_ != nullptr) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  PLUMORA_ASSERT(mass > 0, "A Rigidbody2D needs a positive mass.");
  def_.mass = mass;
  massDirty_ = true;
}

void Rigidbody2D::SetDrag(float drag) {
  def_.drag = drag;
  if (body_ != nullptr) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  def_.angularDrag = drag;
  if (body_ != nullptr) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  def_.freezeRotation = freeze;
  if (freeze) angularVelocity_ = 0;
  if (body_ != nullptr) body_->SetFixedRotation(freeze);  // also stops any turning
  massDirty_ = true;
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (body_ != nullptr) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
  moveTarget_ = position;
  // Without a body the request is dropped, not queued.
  moving_ = body_ != nullptr;
}

Pose2D Rigidbody2D::DrawPose(float alpha) const {
  // With alpha 0.25, back is 0.75: a step from x = 2 to x = 4 draws an object now at 4 at 4 - 2 *
  // 0.75 = 2.5.
  const float back = 1 - std::clamp(alpha, 0.0f, 1.0f);
  const Pose2D now{transform().Position().XY(), transform().Rotation()};
  return {now.position - (stepEnd_.position - stepStart_.position) * back,
          now.rotation - (stepEnd_.rotation - stepStart_.rotation) * back};
}

void Rigidbody2D::OnEnable() {
  world_ = gameObject().GetEngine().GetModule<PhysicsWorld>();
  if (world_ != nullptr) world_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_ != nullptr) world_->RemoveBody(*this);
  world_ = nullptr;
}

}  // namespace plumora
