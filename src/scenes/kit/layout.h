#pragma once
// Where widgets go: the one canvas of every screen and the anchor helpers that place
// widgets on it, in canvas units of the 1080 x 1920 reference.
#include <string>

#include "common/canvas_reference.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

class Engine;
class Transform;

namespace kit {

/// Anchor points of a parent's rectangle.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// A screen's canvas on the reference, fitted to the window by splitting the difference
/// between its width and its height.
Transform& BuildCanvas(Engine& engine, std::string name = "Canvas");
/// Pinned to the point `anchor` of the parent, the widget's centre `position` from it.
RectTransformDef At(Vec2 anchor, Vec2 position, Vec2 size);
/// A box measured from the parent's top-left corner with y downward, as a page is drawn.
RectTransformDef TopLeft(float x, float y, float width, float height);
/// A square of `side`.
inline Vec2 Square(float side) { return {side, side}; }

}  // namespace kit
}  // namespace plumora
