#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace plumora {

class Engine;

/// A scene object: name, tag, physics layer (0-31), active flag, a transform and
/// components. Create one through `Engine::CreateObject` (or a template copy); destroy it
/// through `Engine::Destroy`, which takes effect at the end of the frame.
class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  /// Moves the object to `layer`; its components hear of it at once.
  void SetLayer(int layer);

  /// The object's own flag.
  bool ActiveSelf() const { return activeSelf_; }
  /// Own flag and every parent's.
  bool ActiveInHierarchy() const;
  /// Activation runs OnCreate (first time) and OnEnable, deactivation OnDisable, for the
  /// object and its children, and stops their timed routines.
  void SetActive(bool active);
  /// Destroyed this frame: gone at its end, and no longer given frame moments.
  bool IsDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& GetEngine() const { return *engine_; }

  /// Adds a component built from `args`. On an object active in the hierarchy its
  /// OnCreate and OnEnable run at once (or when the current build ends, see BuildScope).
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);

  /// The first component of type `T` (or implementing `T`) on this object, or nullptr.
  template <typename T>
  T* GetComponent() const;
  /// All components of type `T` on this object, appended to `out`.
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  /// The first `T` on this object or its descendants (depth first), skipping inactive
  /// objects unless `includeInactive`.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  /// The first `T` on this object or its ancestors.
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Messages;

  Component* Attach(std::unique_ptr<Component> component);
  void OnParentChanged();

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool survivesLoads_ = false;
  bool gone_ = false;
  bool marked_ = false;  // seen once while a build ends  // destroyed; freed when the engine compacts its list
  std::uint64_t creationOrder_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Attach(std::move(component));
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroying_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (c->destroying_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Transform* child : transform_.Children()) {
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  GetComponents(out);
  for (Transform* child : transform_.Children()) child->gameObject().GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace plumora
