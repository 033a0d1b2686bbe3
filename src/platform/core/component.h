#pragma once
#include <cstdint>

#include "platform/core/handle.h"

namespace plumora {

class GameObject;
class Transform;

/// A part of a scene object: a behaviour, a renderer, a collider, ... The engine calls its
/// lifetime moments; the order of components within a moment is creation order.
///   OnCreate   once, when its object is first active in the hierarchy (or at once);
///   OnEnable   each time it becomes enabled on an object active in the hierarchy;
///   OnDisable  each time that ends (deactivation, disabling, destruction);
///   OnDestroy  once, at the end of the frame in which it or its object was destroyed.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool IsEnabled() const { return enabled_; }
  /// Enabling or disabling runs OnEnable / OnDisable when the object is active.
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  /// Destroyed this frame: gone at its end.
  bool IsDestroying() const { return destroying_; }

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Called after the object's layer changed (colliders refilter at once).
  virtual void OnLayerChanged() {}

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  std::uint64_t creationOrder_ = 0;
  bool enabled_ = true;
  bool created_ = false;     // OnCreate has run
  bool live_ = false;        // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;  // destroyed this frame; gone at the frame's end
};

}  // namespace plumora
