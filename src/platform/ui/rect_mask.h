#pragma once
#include "platform/core/component.h"

namespace plumora {

/// Clips the widgets below its object to its object's rectangle: they are drawn only inside
/// it and touched only inside it (a scrolling list's viewport). Clipping is done on the
/// screen-aligned bounds of the rectangle, so keep masks unturned.
class RectMask : public Component {};

}  // namespace plumora
