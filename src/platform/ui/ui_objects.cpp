#include "platform/ui/ui_objects.h"

#include "platform/core/engine.h"

namespace plumora {

GameObject* CreateCanvas(Engine& engine, std::string name, const CanvasDef& def) {
  GameObject* object = engine.CreateObject(std::move(name));
  object->AddComponent<RectTransform>(RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}});
  object->AddComponent<Canvas>(def);
  return object;
}

GameObject* CreateUIObject(Engine& engine, std::string name, Transform& parent, const RectTransformDef& def) {
  GameObject* object = engine.CreateObject(std::move(name), &parent);
  object->AddComponent<RectTransform>(def);
  return object;
}

RectTransformDef Stretched(float inset) {
  return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-2 * inset, -2 * inset}};
}

}  // namespace plumora
