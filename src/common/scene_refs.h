#pragma once
// Null-safe shorthands for the scene-set references of the run's behaviours: a designer may
// leave a field empty, and a missing decoration must never stop play.
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace plumora {

/// Shows or hides the object, if there is one.
inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

/// Whether the object is there and shown.
inline bool IsShown(const Ref<GameObject>& object) {
  const GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

/// Shows or hides the object a component sits on, if there is one.
template <typename T>
void SetObjectActive(const Ref<T>& component, bool active) {
  if (T* c = component.Get()) c->gameObject().SetActive(active);
}

/// Writes `text` into the field, if there is one.
inline void SetText(const Ref<Text>& field, std::string_view text) {
  if (Text* t = field.Get()) t->SetText(text);
}

/// Decimal digits of `value`, 1 for 0; the sign does not count.
inline int DecimalDigits(long long value) {
  int digits = 1;
  for (value = value < 0 ? -value : value; value >= 10; value /= 10) ++digits;
  return digits;
}

}  // namespace plumora
