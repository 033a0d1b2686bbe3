/*
 * Shifts one scenery layer by speed times frame time; without a layer it does nothing.
 */
#include "course/parallax_background.h"

#include "platform/core/game_object.h"
#include "platform/time/clock.h"

namespace plumora {

void ParallaxBackground::Update() {
  if (GameObject* layer = parallaxElement1.Get()) layer->transform().Translate({speed * Time::DeltaTime(), 0, 0});
}

}  // namespace plumora
