#include "run/pause_when_away.h"

#include "run/game_manager.h"

namespace plumora {

void PauseWhenAway::OnApplicationPause(bool paused) {
  GameManager* run = GameManager::instance.Get();
  // A run that is over, or already halted, waits as it is.
  if (paused && run != nullptr && !run->gameOver && !run->gamePaused) run->PauseGame();
}

}  // namespace plumora
