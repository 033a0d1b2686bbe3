#pragma once

namespace plumora {

/// True when the game runs on a display someone can see: SDL's video is up on a real
/// driver. Tests open windows on SDL's "dummy" and "offscreen" drivers, which count as none.
bool HasVisibleDisplay();

}  // namespace plumora
