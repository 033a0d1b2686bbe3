#pragma once

namespace plumora {

class Engine;

/// Creates the managers that outlive scenes, unless they exist already: the progress store
/// with its catalogues, the audio manager with its sources and clips, the power-up table
/// with its pictures, the play statistics, and the game services' leaderboard and
/// achievements managers. Every scene that can be the first one calls this from its recipe.
void EnsurePersistentManagers(Engine& engine);

}  // namespace plumora
