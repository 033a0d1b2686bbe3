#pragma once

namespace plumora {

class Engine;

/// "Empty": a scene with nothing in it, for start-up checks and measuring the bare loop.
void RegisterEmptyScene(Engine& engine);

}  // namespace plumora
