#include "app/run_summary.h"

#include "run/game_manager.h"

namespace plumora {

RunSummary CollectRunSummary(Engine& /*engine*/) {
  const GameManager* run = GameManager::instance.Get();
  if (run == nullptr) return {};
  // A run ends at most twice: once before its revive, once after it.
  const int deaths = (run->alreadyRevived ? 1 : 0) + (run->gameOver ? 1 : 0);
  return {.score = run->score, .coins = run->newCollectedCoins, .deaths = deaths};
}

}  // namespace plumora
