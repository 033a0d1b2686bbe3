#pragma once

namespace plumora {

class Engine;

/// Registers "TutorialGame": six animated pages that teach the game, turned by Next.
void RegisterTutorialScene(Engine& engine);

}  // namespace plumora
