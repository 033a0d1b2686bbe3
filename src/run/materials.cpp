/*
 * Registers the first live colour table as the shared instance and destroys the object of a later
 * duplicate.
 */
#include "run/materials.h"

#include "platform/core/engine.h"

namespace plumora {

void Materials::Start() {
  if (Materials* live = instance.Get(); live != nullptr && live != this) {
    gameObject().GetEngine().Destroy(&gameObject());
    return;
  }
  instance = this;
}

}  // namespace plumora
