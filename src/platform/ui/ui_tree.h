#pragma once
#include "platform/core/math.h"

namespace plumora {

class DrawList;
class Graphic;
class PointerHandler;

/// Walks of the enabled canvases' widget trees, for the UI system. They go down from each
/// canvas, working out every rectangle from its parent's on the way, and allocate nothing.
namespace ui_tree {

/// The topmost enabled raycast target of an active object under a screen point, or nullptr.
Graphic* HitTest(Vec2 screen);
/// The nearest enabled handler on the graphic's object or above it (one that takes drags
/// when `forDrag`), up to its canvas; nullptr when there is none.
PointerHandler* HandlerFor(Graphic* graphic, bool forDrag);
/// The graphic, or one above it, is marked `blocksGameInput`.
bool BlocksGameInput(const Graphic* graphic);
/// Adds every enabled canvas's widgets to `list`, canvases by sort order, parents under
/// their children and earlier siblings under later ones.
void Paint(DrawList& list);

}  // namespace ui_tree
}  // namespace plumora
