/*
 * Sets up the first background tile and then keeps the ground ahead of the bird covered. Start
 * finds the bird, the end marker and half a tile's width; Update hands these to LayBackgroundAhead
 * each frame, and does nothing without a bird.
 */
#include "course/background_spawn.h"

#include "common/play_behaviours.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "run/player_controller.h"

namespace plumora {

void BackgroundSpawn::Start() {
  if (GameObject* bird = FindWithTag("Player")) _pl = bird->GetComponent<PlayerController>();
  if (!_pl) Log::Info("PlayerController component not found!");
  GameObject* first = background1.Get();
  currentEndPoint = BackgroundEndMarker(first);
  if (GameObject* second = background2.Get()) second->SetActive(false);
  currentBackground = 1;
  if (first == nullptr || !currentEndPoint) return;
  displacement = (currentEndPoint->transform().Position() - first->transform().Position()).Length();
  // The first tile's left end meets the view's left edge.
  Vec3 at = first->transform().Position();
  // With a half width of 10 and a left edge at -9, the centre goes to 1 and the tile spans -9 to
  // 11.
  at.x = displacement + PlayerController::downPoint.x;
  first->transform().SetPosition(at);
}

void BackgroundSpawn::Update() {
  if (const PlayerController* bird = _pl.Get()) {
    LayBackgroundAhead(bird->transform().Position(), kLayDistance, background1, background2, currentEndPoint, currentBackground,
                       displacement);
  }
}

}  // namespace plumora
