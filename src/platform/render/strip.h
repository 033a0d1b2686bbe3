#pragma once
#include <span>

#include "platform/render/draw_list.h"

namespace plumora {

/// One point of a ribbon (a line or a trail), already in screen pixels.
struct StripPoint {
  Vec2 position{};
  /// Full width in pixels.
  float width = 0;
  Color color{};
  /// Distance along the ribbon in [0, 1], for its picture.
  float along = 0;
};

/// Adds a ribbon through `points` to `mesh`, mitred at the bends (a sharp bend is capped
/// at twice the width rather than spiking). Repeated points are skipped.
void AddStrip(DrawList::Mesh& mesh, std::span<const StripPoint> points);

}  // namespace plumora
