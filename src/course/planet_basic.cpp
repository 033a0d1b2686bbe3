/*
 * Moves and spins one pooled planet, and hands it back to its manager under the kind it was given
 * once it has left the view.
 */
#include "course/planet_basic.h"

#include "course/planets_background.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "run/player_controller.h"

namespace plumora {

void PlanetBasic::SetPlanetsManager(PlanetsBackground* plBackground, int idx) {
  planetsBackground = plBackground;
  id = idx;
}

void PlanetBasic::Start() { xOffset = -PlayerController::downPoint.x; }

void PlanetBasic::Update() {
  const Camera* camera = Camera::Main();
  const float cameraX = camera != nullptr ? camera->transform().Position().x : 0.0f;
  // With the camera at 20 and a half width of 9, the planet goes back below 20 - 9 - 4 = 7.
  if (transform().LocalPosition().x < cameraX - xOffset - 4) {
    if (PlanetsBackground* manager = planetsBackground.Get()) manager->EnqueuePlanet(id, this);
  }
  const float dt = Time::DeltaTime();
  transform().Rotate(-rotSpeed * dt);
  transform().Translate({-speed * dt, 0, 0});
}

}  // namespace plumora
