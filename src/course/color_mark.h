#pragma once
#include "platform/core/handle.h"
#include "run/colors.h"

namespace plumora {

class SpriteRenderer;

/// Shows the shape mark of `state` (Pink a dot, LightBlue a bar, Purple a triangle, Yellow
/// a ring) on `mark`, tinted so it reads on a part of that colour: white on the deep hues,
/// dark on the light ones. Coloured course parts repaint their mark with their colour, so
/// the game can be played without telling hues apart. An empty `mark` is left alone.
void PaintColorMark(const Ref<SpriteRenderer>& mark, int state);

}  // namespace plumora
