#pragma once

namespace plumora {

class Engine;

/// "Empty": the camera over a small still life (the sky, a bird in a ring, a glow), for
/// start-up checks and a first look at the drawing.
void RegisterEmptyScene(Engine& engine);

}  // namespace plumora
