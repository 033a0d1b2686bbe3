#pragma once
// The object templates of the course objects the spawner pools, one builder per file.
#include "platform/core/template.h"

namespace plumora::game_scene {

/// Pool 0: a ring passed downward only, with a groove and studs, watched by two triggers.
Template HardRingTemplate();
/// Pool 1: a gap in the bird's colour gliding between two killing bars.
Template ColorLineTemplate();
/// Pool 2: a wall of four coloured parts filling the view's height.
Template FourColorLineTemplate();
/// Pool 3: four coloured arcs spinning round a centre.
Template FourCircleTemplate();
/// Pool 4: a ring that may be crossed either way, watched by one trigger.
Template EasyRingTemplate();
/// Pool 5: a tube between two upright rings that pulls the bird through.
Template SlideRingTemplate();

}  // namespace plumora::game_scene
