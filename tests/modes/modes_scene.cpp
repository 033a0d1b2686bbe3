/*
 * Implements the helpers with which tests steer the special modes in the loaded game scene. They
 * act on live objects: the spawner, the bird, the power-up table and the input. Input helpers only
 * queue finger events, which take effect as frames run, while placement helpers move objects at
 * once.
 */
#include "modes_scene.h"

#include <vector>

#include "course/ship_zone.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/screen.h"
#include "progress/power_ups_manager.h"
#include "run/i_spawnable.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {

namespace {

class HoverAt : public Behaviour {
 public:
  float y = 0;

 protected:
  // Resets height and vertical speed in every physics step, so gravity cannot build up; the
  // horizontal speed is kept.
  void FixedUpdate() override {
    Vec3 p = transform().Position();
    p.y = y;
    transform().SetPosition(p);
    auto* body = gameObject().GetComponent<Rigidbody2D>();
    body->SetVelocity({body->Velocity().x, 0});
  }
};

Vec2 Centre() { return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2}; }

}  // namespace

SpawnManager& ModesScene::spawner() { return *SpawnManager::instance.Get(); }

void ModesScene::ClearCourse() {
  // The spawner stops first, so that it places nothing new after the sweep.
  spawner().SetEnabled(false);
  std::vector<ISpawnable*> placed;
  engine().FindObjectsOfType(placed);
  for (ISpawnable* object : placed) object->GetSceneObject().SetActive(false);
}

void ModesScene::BuyLevel(EPowerUps which, int level) {
  PowerUpsManager* powerUps = PowerUpsManager::Instance();
  Frames();  // its first frame makes or reads the table
  ASSERT_TRUE(powerUps->powerUpData.has_value());
  powerUps->powerUpData->powerUps[static_cast<std::size_t>(which)].currentLevel = level;
  // The edited table must survive the load below, or the new scene would not see the level.
  engine().DontDestroyOnLoad(powerUps->gameObject());
  engine().LoadSceneNow("Game");
  Frames();
}

// The component lives on the current bird, so a test that loads the scene again has to call this
// again.
void ModesScene::Hover(float y) { bird().gameObject().AddComponent<HoverAt>()->y = y; }

ShipZone& ModesScene::PlaceShipZone(float ahead) {
  GameObject* zone = spawner().DequeueObj(kShipZonePool);
  // The entry lies kShipEntryX from the zone's origin; subtracting that puts the entry itself
  // `ahead` units from the bird.
  zone->transform().SetPosition({BirdAt().x + ahead - game_tuning::kShipEntryX, 0, 0});
  zone->SetActive(true);
  return *zone->GetComponent<ShipZone>();
}

void ModesScene::PutBirdBefore(const ShipZone& zone, float x) {
  bird().transform().SetPosition({zone.transform().Position().x + x - 0.4f, 0, 0});
}

Vec3 ModesScene::BirdAt() { return bird().transform().Position(); }

void ModesScene::Press() { input().Press(kFinger, Centre()); }
void ModesScene::Release() { input().Release(kFinger); }

void ModesScene::Swipe(float dx) {
  input().Press(kFinger, Centre());
  Frames();
  // The halfway move gets a frame of its own, so the finger is seen dragging before the last move
  // and the lift arrive together.
  input().Move(kFinger, Centre() + Vec2{dx / 2, 0});
  Frames();
  input().Move(kFinger, Centre() + Vec2{dx, 0});
  input().Release(kFinger);
  Frames();
}

void ModesScene::FlyIntoShipMode(double seconds) {
  // Stops at the first frame in ship mode; running out of time fails the assertion below.
  for (int f = 0; f < static_cast<int>(seconds / kStep) && !bird().IsInShipMode(); ++f) Frames();
  ASSERT_TRUE(bird().IsInShipMode());
}

}  // namespace plumora::test
