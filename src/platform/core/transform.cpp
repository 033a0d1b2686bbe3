/*
 * Converts points, rotations and scales between an object's local space and the world by recursing
 * through the parent links, and keeps both ends of those links in step. World values are not
 * cached: a getter combines the chain up to the root, and a setter solves for the local value
 * under the current parent. Re-parenting relies on both, reading world values through the old
 * parent and writing them through the new one.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/log/assert.h"

namespace plumora {

namespace {
// Scales first, then rotates, then moves. Point (1, 0) with scale 2, rotation 90 and position (5,
// 0) becomes (2, 0), (0, 2) and finally (5, 2).
Vec3 Apply(Vec3 p, Vec3 position, float rotation, Vec3 scale) {
  Vec2 xy = RotateDegrees({p.x * scale.x, p.y * scale.y}, rotation);
  return {position.x + xy.x, position.y + xy.y, position.z + p.z * scale.z};
}

float SafeDivide(float a, float b) { return b != 0 ? a / b : 0; }
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 inParent = Apply(local, localPosition_, localRotation_, localScale_);
  return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the outermost ancestor first, then this object's move, rotation and scale, the reverse
  // of Apply's order.
  Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
  Vec3 d = inParent - localPosition_;
  Vec2 xy = RotateDegrees({d.x, d.y}, -localRotation_);
  return {SafeDivide(xy.x, localScale_.x), SafeDivide(xy.y, localScale_.y), SafeDivide(d.z, localScale_.z)};
}

Vec3 Transform::Position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
  localRotation_ = parent_ != nullptr ? degrees - parent_->Rotation() : degrees;
}

Vec3 Transform::LossyScale() const {
  return parent_ != nullptr ? parent_->LossyScale().Scaled(localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  PLUMORA_ASSERT(parent == nullptr || (parent != this && !parent->IsChildOf(*this)),
                 "An object cannot become a child of itself or of its own children.");
  if (parent == parent_) return;
  // These depend on parent_, so they must be read before the link changes.
  Vec3 position = Position();
  float rotation = Rotation();
  Vec3 scale = LossyScale();
  if (parent_ != nullptr) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 2 under a parent of world scale 4 gives local scale 0.5.
    Vec3 parentScale = parent_ != nullptr ? parent_->LossyScale() : Vec3{1, 1, 1};
    localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)};
  }
  owner_->OnParentChanged();
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Transform* Transform::Find(std::string_view name) const {
  std::size_t slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: when this one lacks the rest of the path, the search goes on to
    // the next.
    if (Transform* found = child->Find(name.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace plumora
