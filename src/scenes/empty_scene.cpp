#include "scenes/empty_scene.h"

#include "platform/core/engine.h"

namespace plumora {

void RegisterEmptyScene(Engine& engine) {
  engine.RegisterScene("Empty", [](Engine& e) { e.CreateObject("Main Camera"); });
}

}  // namespace plumora
