#pragma once
// The worm planet's template (pool 6).
#include "platform/core/template.h"

namespace plumora::game_scene {

/// Pool 6: a planet with a worm on top that holds a loaded grenade launcher.
Template WormPlanetTemplate();

}  // namespace plumora::game_scene
