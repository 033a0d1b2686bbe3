/*
 * Applies changes to a scene object's own state and passes those that can alter which components
 * run on to the engine.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/log/assert.h"

namespace plumora {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  PLUMORA_ASSERT(layer >= 0 && layer < 32, "Layers are numbered 0 to 31.");
  if (layer_ == layer) return;
  layer_ = layer;
  // The size is read again each pass, so a handler that adds a component does not invalidate the
  // loop.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_->RefreshTree(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  PLUMORA_ASSERT(!destroying_, "Components cannot be added to an object that is being destroyed.");
  Component* raw = component.get();
  // Owner and list entry are set before the engine is told, because OnCreate may run inside that
  // call.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  engine_->Attached(*raw);
  return raw;
}

void GameObject::OnParentChanged() { engine_->RefreshTree(*this); }

}  // namespace plumora
