#pragma once

namespace plumora {

class Engine;

/// "Gallery": a developer's page that shows every kind of picture of the game (skins,
/// course pieces, scenery, effects, UI art), the four colours with their shape marks, the
/// UI widgets in each of their looks and two particle effects, so art and widgets can be
/// reviewed in one picture.
void RegisterGalleryScene(Engine& engine);

}  // namespace plumora
