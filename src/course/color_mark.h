#pragma once
#include "common/colors.h"
#include "platform/core/handle.h"

namespace plumora {

class SpriteRenderer;

/// What a mark is drawn over.
enum class MarkBackdrop {
  /// The coloured part itself: white on the deep hues, dark on the light ones.
  Part,
  /// The night sky (a ring's opening): white, for the shape to stand out.
  Sky,
};

/// Shows the shape mark of `state` (Pink a dot, LightBlue a bar, Purple a triangle, Yellow
/// a ring) on `mark`, tinted to read over its backdrop. Coloured course parts repaint their
/// mark with their colour, so the game can be played without telling hues apart. An empty
/// `mark` is left alone.
void PaintColorMark(const Ref<SpriteRenderer>& mark, int state, MarkBackdrop backdrop = MarkBackdrop::Part);

}  // namespace plumora
