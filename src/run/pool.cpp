/*
 * Hands out stored copies of one template, oldest first, and makes a new one only when none is
 * left.
 */
#include "run/pool.h"

#include "platform/core/engine.h"

namespace plumora {

void Pool::SetUpPool(const Template& tmpl, int initialInstances) {
  template_ = tmpl;
  pool.Clear();
  if (!template_.IsSet()) return;
  // A negative count cast to std::size_t would become a huge number, so it is reserved as zero;
  // the loop then makes nothing either.
  pool.Reserve(static_cast<std::size_t>(initialInstances > 0 ? initialInstances : 0));
  for (int i = 0; i < initialInstances; ++i) {
    GameObject* copy = gameObject().GetEngine().Instantiate(template_);
    copy->SetActive(false);
    pool.Push(copy);
  }
}

void Pool::Enqueue(GameObject* obj) {
  if (obj != nullptr) pool.Push(obj);
}

GameObject* Pool::Dequeue() {
  while (!pool.Empty()) {
    // A stored object destroyed meanwhile (a scene change) reads as empty: skip it.
    if (GameObject* stored = pool.Pop().Get()) return stored;
  }
  if (!template_.IsSet()) return nullptr;
  return gameObject().GetEngine().Instantiate(template_);
}

}  // namespace plumora
