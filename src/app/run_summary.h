#pragma once
#include <string>

namespace plumora {

class Engine;

/// What a run achieved, for the JSON line of a headless run.
struct RunSummary {
  int score = 0;
  int coins = 0;
  int deaths = 0;
};

/// Reads the summary from the scene's managers (zeros where a scene has none).
RunSummary CollectRunSummary(Engine& engine);

}  // namespace plumora
