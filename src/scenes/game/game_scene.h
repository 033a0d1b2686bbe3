#pragma once

namespace plumora {

class Engine;

/// "Game": the endless run. The camera, the bird, the run's managers on the object tagged
/// "Managers", the HUD and the panels of the run's end.
void RegisterGameScene(Engine& engine);

}  // namespace plumora
