#include "run/pool_object.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "run/i_spawnable.h"

namespace plumora {

namespace {

// Whether the template's root carries an ISpawnable, seen on a copy that is built switched
// off inside one build, so none of its moments ever runs, and that goes at the end of the
// frame: a template is a recipe, and a recipe shows what it makes only by making it.
bool MakesASpawnable(const Template& tmpl) {
  Engine& engine = Engine::Current();
  Engine::BuildScope build(engine);
  GameObject* look = engine.Instantiate(tmpl);
  look->SetActive(false);
  const bool spawnable = look->GetComponent<ISpawnable>() != nullptr;
  engine.Destroy(look);
  return spawnable;
}

}  // namespace

void PoolObject::SetTemplateID(int id) {
  if (!HasTemplate()) return;
  if (!MakesASpawnable(template_)) {
    Log::Info("Error: no ISpawnable component found!");
    return;
  }
  // The index travels with the template: copies made later, when a pool runs dry, carry
  // it as well.
  template_.Then([id](GameObject& root) {
    if (auto* spawnable = root.GetComponent<ISpawnable>()) spawnable->SetObjectID(id);
  });
}

}  // namespace plumora
