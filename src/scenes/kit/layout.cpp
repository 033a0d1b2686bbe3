/*
 * Builds the canvas that screens share and turns plain positions and sizes into anchored
 * rectangles.
 */
#include "scenes/kit/layout.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_objects.h"

namespace plumora::kit {

Transform& BuildCanvas(Engine& engine, std::string name) {
  return CreateCanvas(engine, std::move(name), CanvasDef{.referenceResolution = kCanvasReference, .matchWidthOrHeight = 0.5f})
      ->transform();
}

RectTransformDef At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = position, .sizeDelta = size};
}

// The pivot is the box's own top-left corner, and y is negated because canvas y grows upward: x
// 40, y 100 becomes (40, -100).
RectTransformDef TopLeft(float x, float y, float width, float height) {
  return {.anchorMin = kTopLeft, .anchorMax = kTopLeft, .pivot = {0, 1}, .anchoredPosition = {x, -y},
          .sizeDelta = {width, height}};
}

}  // namespace plumora::kit
