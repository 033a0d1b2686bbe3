#pragma once

namespace plumora {

class Engine;

/// "Leaderboard": the online score board, with the name panel of a first visit.
void RegisterLeaderboardScene(Engine& engine);

}  // namespace plumora
