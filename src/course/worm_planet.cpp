/*
 * Recycles the worm planet once the bird has left it behind, and rebuilds it for its next use.
 * Start saves the scale and gives the first colours; later colours come from ResetWorm, which
 * SetInitialScale calls last.
 */
#include "course/worm_planet.h"

#include "course/course_refs.h"
#include "course/grenade_launcher.h"
#include "course/random_color.h"
#include "course/worm_move_up.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora {

void WormPlanet::Start() {
  _initialScale = transform().LocalScale();
  _pl = FindPlayer("No player found!");
  if (WormMoveUp* w = wormMoveUp.Get()) w->SetRandomSkinColor();
  SetRandomPlanetSkinColor();
}

void WormPlanet::Update() {
  const PlayerController* bird = _pl.Get();
  if (bird == nullptr) return;
  // A planet at x 20 is handed back once the bird is beyond x 25.
  if (bird->transform().Position().x > transform().Position().x + kRecycleDistance) {
    if (SpawnManager* sm = SpawnManager::instance.Get()) sm->EnqueueObj(objectID, &gameObject());
  }
}

void WormPlanet::SetInitialScale() {
  transform().SetPosition({0, 0, 0});
  transform().SetLocalScale(_initialScale);
  transform().SetLocalRotation(0);
  ResetWorm();
}

void WormPlanet::ResetWorm() {
  if (GameObject* w = worm.Get(); w != nullptr && w->transform().ChildCount() > 0) {
    Transform& squashed = w->transform().Child(0);
    // The parts are switched on one by one while their parent goes off, so the next squash shows
    // the picture whole even if some part was hidden.
    for (Transform* part : squashed.Children()) part->gameObject().SetActive(true);
    squashed.gameObject().SetActive(false);
  }
  // The grenade has its own handle and is switched on separately from the worm's children.
  if (GameObject* grenade = glProjectile.Get()) grenade->SetActive(true);
  if (GameObject* w = worm.Get()) {
    // Undoes the loop in WormMoveUp::OnTriggerEnter2D; the launcher is among these children, so it
    // is active again before ResetWeapon runs.
    for (int i = 1; i < w->transform().ChildCount(); ++i) w->transform().Child(i).gameObject().SetActive(true);
  }
  if (GrenadeLauncher* launcher = grenadeLauncher.Get()) launcher->ResetWeapon();
  transform().SetLocalScale({1, 1, 1});
  if (WormMoveUp* w = wormMoveUp.Get()) w->SetRandomSkinColor();
  SetRandomPlanetSkinColor();
}

void WormPlanet::SetRandomPlanetSkinColor() {
  if (SpriteRenderer* sr = planet.Get()) sr->color = RandomPlanetColor();
}

}  // namespace plumora
