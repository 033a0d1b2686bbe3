/*
 * Supplies the steps that the tests for coins, pickups and scenery share. SetUp empties the course
 * and starts the bird level; a test then takes objects from the spawner's pools with Place and
 * moves time on with FlyPast. Apart from Place, the helpers work on the live scene objects and
 * keep no state here.
 */
#include "pickup_scene.h"

#include <string>

#include "course/assimilate_coins.h"
#include "course/five_coin_collect.h"
#include "platform/physics/rigidbody.h"
#include "progress/power_ups_manager.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {

void PickupScene::SetUp() {
  CourseScene::SetUp();
  ClearCourse();
  // Level flight keeps the bird in the band, away from the blocking borders at its edges.
  Glide(0, 0);
}

// The object is moved before it is switched on, so whatever runs on activation already sees its
// final position.
GameObject& PickupScene::Place(int pool, Vec3 at) {
  GameObject* obj = spawner().DequeueObj(pool);
  EXPECT_NE(obj, nullptr) << "pool " << pool;
  obj->transform().SetPosition(at);
  obj->SetActive(true);
  return *obj;
}

void PickupScene::Glide(float x, float y) {
  PutBird({x, y});
  body().SetGravityScale(0);
}

void PickupScene::HideBonuses(GameObject& group) {
  for (Transform* child : group.transform().Children()) {
    GameObject& piece = child->gameObject();
    if (piece.GetComponent<AssimilateCoins>() != nullptr || piece.GetComponent<FiveCoinCollect>() != nullptr) {
      piece.SetActive(false);
    }
  }
}

// ASSERT_TRUE leaves only this helper when the data is missing; the calling test goes on.
void PickupScene::SetMagnetLevel(int level) {
  PowerUpsManager* powerUps = PowerUpsManager::Instance();
  ASSERT_TRUE(powerUps->powerUpData.has_value());
  powerUps->powerUpData->powerUps[static_cast<std::size_t>(EPowerUps::CoinMagnetFrequency)].currentLevel = level;
}

int PickupScene::CoinSounds() const {
  int count = 0;
  for (int i = 0; i < 4; ++i) count += Played("coin_audio_" + std::to_string(i));
  return count;
}

int PickupScene::RunCoins() { return manager().newCollectedCoins; }

float PickupScene::BirdX() { return bird().transform().Position().x; }

// Ends strictly beyond `x`. The cap of 5000 frames makes a stopped bird a failure instead of an
// endless loop.
void PickupScene::FlyPast(float x) {
  for (int frame = 0; BirdX() <= x; ++frame) {
    ASSERT_LT(frame, 5000) << "the bird never got past " << x;
    Frames();
  }
}

}  // namespace plumora::test
