#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/template.h"
#include "run/fifo_queue.h"

namespace plumora {

class GameObject;

/// A small first-in, first-out pool of copies of one template (the slow-motion pickups).
/// Without a template it stores what it is given and makes nothing.
class Pool : public Behaviour {
 public:
  /// The template copies are made of (named with an underscore: `template` is a keyword).
  Template template_{};
  /// The stored copies, oldest first.
  FifoQueue<Ref<GameObject>> pool;

  /// Keeps `tmpl` and stores `initialInstances` fresh copies of it, each deactivated.
  void SetUpPool(const Template& tmpl, int initialInstances);
  /// Stores `obj` (the caller deactivates it).
  void Enqueue(GameObject* obj);
  /// The oldest stored object, or a new, active copy when none is stored; nullptr when
  /// there is nothing stored and no template.
  GameObject* Dequeue();
};

}  // namespace plumora
