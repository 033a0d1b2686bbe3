/*
 * Feeds planets from per-kind pools into the sky and takes them back. Start fills the pools,
 * Update draws a planet, gives it a new look and motion and switches it on, and the planet itself
 * later calls EnqueuePlanet. `planetsInScene` goes up on each dequeue and down on each enqueue, so
 * the two must stay paired for the cap to hold.
 */
#include "course/planets_background.h"

#include "course/planet_basic.h"
#include "course/random_color.h"
#include "platform/core/engine.h"
#include "platform/log/assert.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"

namespace plumora {

void PlanetsBackground::Start() {
  if (const Camera* camera = Camera::Main()) downPoint = camera->ScreenToWorldPoint({0, 0, 0});
  xOffset = -downPoint.x;
  // Set one interval back so the first planet need not wait: with a rate of 2 the test becomes
  // elapsed > -2 + 2 = 0.
  timeLastSpawned = -rate;
  nrOfPlantes = static_cast<int>(planets.size());
  planetsInQueue.assign(planets.size(), {});
  for (int kind = 0; kind < nrOfPlantes; ++kind) {
    planetsInQueue[static_cast<std::size_t>(kind)].Reserve(kInitialPerKind);
    for (int i = 0; i < kInitialPerKind; ++i) {
      PlanetBasic* planet = MakePlanet(kind);
      planet->gameObject().SetActive(false);
      planetsInQueue[static_cast<std::size_t>(kind)].Push(planet);
    }
  }
  planetsInScene = 0;
}

// Telling the copy its kind here is what lets it return to the right pool. The planet is not
// counted yet; DequeuePlanet does that.
PlanetBasic* PlanetsBackground::MakePlanet(int idx) {
  GameObject* copy = Instantiate(planets[static_cast<std::size_t>(idx)]);
  auto* planet = copy->GetComponent<PlanetBasic>();
  PLUMORA_ASSERT(planet != nullptr, "A planet template needs a PlanetBasic on its root.");
  planet->SetPlanetsManager(this, idx);
  return planet;
}

void PlanetsBackground::Update() {
  if (nrOfPlantes == 0 || static_cast<float>(Time::Elapsed()) <= timeLastSpawned + rate) return;
  // The spawn time stays as it was while the sky is full, so a freed place is filled without a
  // further wait.
  if (planetsInScene >= kMaxPlanets) return;
  PlanetBasic* planet = DequeuePlanet(Random::Range(0, nrOfPlantes));
  Transform& t = planet->transform();
  const float s = Random::Range(minSize, maxSize);
  t.SetLocalScale({s, s, t.LocalScale().z});
  planet->speed = Random::Range(minSpeed, maxSpeed);
  planet->rotSpeed = Random::Range(minRotationSpeed, maxRotationSpeed);
  const Camera* camera = Camera::Main();
  const float cameraX = camera != nullptr ? camera->transform().Position().x : 0.0f;
  // Just beyond the right edge of the view, at any height.
  t.SetPosition({cameraX + xOffset + 4, Random::Range(downPoint.y, -downPoint.y), 1});
  planet->gameObject().SetActive(true);
  timeLastSpawned = static_cast<float>(Time::Elapsed());
}

PlanetBasic* PlanetsBackground::DequeuePlanet(int idx) {
  auto& queue = planetsInQueue[static_cast<std::size_t>(idx)];
  // Stored references whose planet no longer exists come out as null and are skipped; a new planet
  // is made only when the queue runs out.
  PlanetBasic* planet = nullptr;
  while (planet == nullptr && !queue.Empty()) planet = queue.Pop().Get();
  if (planet == nullptr) planet = MakePlanet(idx);
  ++planetsInScene;
  if (SpriteRenderer* sr = planet->planerSpriteRenderer.Get()) RandomizeColor(*sr);
  return planet;
}

void PlanetsBackground::EnqueuePlanet(int idx, PlanetBasic* pl) {
  --planetsInScene;
  pl->gameObject().SetActive(false);
  planetsInQueue[static_cast<std::size_t>(idx)].Push(pl);
}

void PlanetsBackground::RandomizeColor(SpriteRenderer& sr) { sr.color = RandomPlanetColor(); }

}  // namespace plumora
