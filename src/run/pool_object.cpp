#include "run/pool_object.h"

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "run/i_spawnable.h"

namespace plumora {

void PoolObject::SetTemplateID(int id) {
  if (!HasTemplate()) return;
  // The index travels with the template: copies made later, when a pool runs dry, carry
  // it as well.
  template_.Then([id](GameObject& root) {
    if (auto* spawnable = root.GetComponent<ISpawnable>()) {
      spawnable->SetObjectID(id);
    } else {
      Log::Info("Error: no ISpawnable component found!");
    }
  });
}

}  // namespace plumora
