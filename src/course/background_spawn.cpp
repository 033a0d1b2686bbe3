#include "course/background_spawn.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "run/player_controller.h"

namespace plumora {

namespace {
GameObject* EndMarker(GameObject* tile) {
  return tile != nullptr && tile->transform().ChildCount() > 0 ? &tile->transform().Child(0).gameObject() : nullptr;
}
}  // namespace

void BackgroundSpawn::Start() {
  if (GameObject* bird = FindWithTag("Player")) _pl = bird->GetComponent<PlayerController>();
  if (!_pl) Log::Info("PlayerController component not found!");
  GameObject* first = background1.Get();
  currentEndPoint = EndMarker(first);
  if (GameObject* second = background2.Get()) second->SetActive(false);
  currentBackground = 1;
  if (first == nullptr || !currentEndPoint) return;
  displacement = (currentEndPoint->transform().Position() - first->transform().Position()).Length();
  // The first tile's left end meets the view's left edge.
  Vec3 at = first->transform().Position();
  at.x = displacement + PlayerController::downPoint.x;
  first->transform().SetPosition(at);
}

void BackgroundSpawn::Update() {
  const PlayerController* bird = _pl.Get();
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
