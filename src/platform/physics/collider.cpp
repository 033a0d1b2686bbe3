/*
 * Links a collider to the physics world: enabling registers it, disabling or destruction removes
 * it. The setters touch no Box2D object; they leave a flag or a raised version that the next step
 * acts on.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace plumora {

Collider2D::~Collider2D() {
  if (world_ != nullptr) world_->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (def_.isTrigger == isTrigger) return;
  def_.isTrigger = isTrigger;
  refixture_ = true;
}

void Collider2D::SetOffset(Vec2 offset) {
  def_.offset = offset;
  ShapeChanged();
}

Bounds2D Collider2D::Bounds() const {
  physics_detail::ColliderGeometry g;
  // With no frame the map leads to world space, so this works before a fixture exists.
  Describe(physics_detail::MapInto(transform(), nullptr), g);
  if (g.isCircle) return {g.center - Vec2{g.radius, g.radius}, g.center + Vec2{g.radius, g.radius}};
  Bounds2D box{g.points[0], g.points[0]};
  for (int i = 1; i < g.count; ++i) {
    const Vec2 p = g.points[static_cast<std::size_t>(i)];
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

// Searches the parents anew, since attached_ can lag behind the hierarchy until the next step.
Rigidbody2D* Collider2D::AttachedRigidbody() const { return world_ != nullptr ? world_->NearestBody(*this) : nullptr; }

void Collider2D::OnEnable() {
  world_ = gameObject().GetEngine().GetModule<PhysicsWorld>();
  if (world_ != nullptr) world_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_ != nullptr) world_->RemoveCollider(*this);
  // Cleared so that the destructor does not remove the collider a second time.
  world_ = nullptr;
}

void Collider2D::OnLayerChanged() {
  if (world_ != nullptr) world_->Refilter(*this);
}

}  // namespace plumora
