#pragma once
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace plumora {

class GameObject;

/// Position, rotation about z (degrees, counter-clockwise) and scale of a scene object,
/// local to its parent, with world-space views computed through the parent chain.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  /// World position.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  /// World rotation about z, in degrees.
  float Rotation() const;
  void SetRotation(float degrees);
  /// World scale as the product of the chain's scales.
  Vec3 LossyScale() const;

  /// Moves by `delta` in world space.
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }
  /// Turns by `degrees` about the object's own z axis.
  void Rotate(float degrees) { localRotation_ += degrees; }

  /// Local point of this object to world space.
  Vec3 TransformPoint(Vec3 local) const;
  /// World point to this object's local space.
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// The object's local x axis in world space (unit length).
  Vec2 Right() const { return RotateDegrees({1, 0}, Rotation()); }
  /// The object's local y axis in world space (unit length).
  Vec2 Up() const { return RotateDegrees({0, 1}, Rotation()); }

  Transform* Parent() const { return parent_; }
  /// Re-parents this object (nullptr makes it a root). With `worldPositionStays` the world
  /// position, rotation and scale are kept; otherwise the local values are.
  /// Changing the parent can change whether the object is active in the hierarchy.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& Child(int index) const { return *children_[static_cast<std::size_t>(index)]; }
  const std::vector<Transform*>& Children() const { return children_; }
  /// The direct child named `name`, or a path "a/b" of children; nullptr when absent.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class Engine;
  void DetachChild(Transform* child);

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace plumora
