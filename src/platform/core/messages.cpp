#include "platform/core/messages.h"

#include "platform/core/game_object.h"

namespace plumora {

namespace {
// Components may be added while a message runs; index past the count taken at the start.
template <typename F>
void Deliver(GameObject& target, F&& call) {
  const auto& components = target.Components();
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
    if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) call(*behaviour);
  }
}
}  // namespace

void Messages::TriggerEnter(GameObject& target, Collider2D& other) {
  Deliver(target, [&](Behaviour& b) { b.OnTriggerEnter2D(other); });
}

void Messages::TriggerExit(GameObject& target, Collider2D& other) {
  Deliver(target, [&](Behaviour& b) { b.OnTriggerExit2D(other); });
}

void Messages::CollisionEnter(GameObject& target, Collision2D& collision) {
  Deliver(target, [&](Behaviour& b) { b.OnCollisionEnter2D(collision); });
}

}  // namespace plumora
