#pragma once
#include "platform/core/handle.h"
#include "platform/routine/routine.h"

namespace plumora {

class Text;

/// A timed routine that counts `field` from `initialValue` to `endValue` over `time`: each
/// rendered frame the progress grows by the physics step length (time stands still on the
/// panels that count), the text shows the whole part of the value reached, and at the end
/// `endValue` itself.
Routine LevelCountUp(float time, float initialValue, float endValue, Ref<Text> field);

}  // namespace plumora
