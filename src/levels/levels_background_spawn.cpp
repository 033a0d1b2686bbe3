/*
 * Keeps a level's background going ahead of the bird. `Start` finds the bird and takes the first
 * piece as the one laid last; `Update` then hands that state to `LayBackgroundAhead` each frame,
 * and does nothing without a bird.
 */
#include "levels/levels_background_spawn.h"

#include "common/play_behaviours.h"
#include "levels/levels_player.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace plumora {

void Levels_BackgroundSpawn::Start() {
  if (GameObject* bird = FindWithTag("Player")) _plLevels = bird->GetComponent<LevelsPlayer>();
  if (!_plLevels) Log::Info("PlayerController component not found!");
  GameObject* first = background1.Get();
  currentEndPoint = BackgroundEndMarker(first);
  if (GameObject* second = background2.Get()) second->SetActive(false);
  currentBackground = 1;
  // A piece at x 10 with its marker at x 30 gives 20; without a marker it stays 0.
  if (first != nullptr && currentEndPoint) {
    displacement = (currentEndPoint->transform().Position() - first->transform().Position()).Length();
  }
}

void Levels_BackgroundSpawn::Update() {
  if (const LevelsPlayer* bird = _plLevels.Get()) {
    LayBackgroundAhead(bird->transform().Position(), kLayDistance, background1, background2, currentEndPoint, currentBackground,
                       displacement);
  }
}

}  // namespace plumora
