#include "run/spawn_manager.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace plumora {

void SpawnManager::OnCreate() {
  if (SpawnManager* live = instance.Get(); live != nullptr && live != this) {
    gameObject().GetEngine().Destroy(&gameObject());
    return;
  }
  instance = this;
}

// No obstacle has been placed yet, so there is nothing to paint.
void SpawnManager::UpdateNextObstaclesState() { Log::Info("NO OBJECTS IN SCENE!"); }

}  // namespace plumora
