#include "levels/levels_background_spawn.h"

#include "levels/levels_player.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace plumora {

namespace {
GameObject* EndMarker(GameObject* piece) {
  return piece != nullptr && piece->transform().ChildCount() > 0 ? &piece->transform().Child(0).gameObject() : nullptr;
}
}  // namespace

void Levels_BackgroundSpawn::Start() {
  if (GameObject* bird = FindWithTag("Player")) _plLevels = bird->GetComponent<LevelsPlayer>();
  if (!_plLevels) Log::Info("PlayerController component not found!");
  GameObject* first = background1.Get();
  currentEndPoint = EndMarker(first);
  if (GameObject* second = background2.Get()) second->SetActive(false);
  currentBackground = 1;
  if (first != nullptr && currentEndPoint) {
    displacement = (currentEndPoint->transform().Position() - first->transform().Position()).Length();
  }
}

void Levels_BackgroundSpawn::Update() {
  const LevelsPlayer* bird = _plLevels.Get();
  const GameObject* end = currentEndPoint.Get();
  if (bird == nullptr || end == nullptr) return;
  const Vec3 endAt = end->transform().Position();
  if ((endAt - bird->transform().Position()).Length() >= kLayDistance) return;
  GameObject* next = (currentBackground == 1 ? background2 : background1).Get();
  if (next == nullptr) return;
  next->transform().SetPosition(endAt + Vec3{displacement, 0, 0});
  next->SetActive(true);
  currentBackground = currentBackground == 1 ? 2 : 1;
  currentEndPoint = EndMarker(next);
}

}  // namespace plumora
