#include <gtest/gtest.h>

#include "course/four_circle.h"
#include "modes_scene.h"
#include "platform/core/engine.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/pool.h"
#include "run/pooling.h"
#include "scenes/game/power_up_templates.h"

namespace plumora::test {
namespace {

class Pickups : public ModesScene {
 protected:
  void SetUp() override {
    ModesScene::SetUp();
    ClearCourse();
    Hover(0);
  }
  std::size_t Stored() { return Pooling::instance->slowMotionPowerUp_Pool->pool.Size(); }
  /// A slow-motion pickup out of its pool, `ahead` units before the bird at its height, as
  /// a four-circle places one.
  GameObject& PlaceSlowMotionPickup(float ahead) {
    GameObject* pickup = Pooling::instance->GetElement(PowerUpPool::SlowMotion);
    pickup->SetActive(true);
    pickup->transform().SetPosition(BirdAt() + Vec3{ahead, 0, 0});
    FourCircle::powerUpIsInScene = true;
    return *pickup;
  }
};

TEST_F(Pickups, TheSlowMotionPickupGivesOneChargeAndGoesBackToItsPool) {
  const std::size_t stored = Stored();
  GameObject& pickup = PlaceSlowMotionPickup(1.2f);
  EXPECT_EQ(Stored(), stored - 1);
  Seconds(0.5);
  EXPECT_TRUE(bird().GetSlowMotionPowerUpValue());
  EXPECT_TRUE(Shown("SlowMotionButton"));
  EXPECT_FALSE(pickup.ActiveSelf());
  EXPECT_EQ(Stored(), stored);
  // Still "in the scene" for the four-circles until the slow motion it gave is over.
  EXPECT_TRUE(FourCircle::powerUpIsInScene);
}

TEST_F(Pickups, WithAChargeHeldAPickupIsLeftAloneAndRecycledEightUnitsBehind) {
  bird().SetSlowMotionPowerUpValue(true);
  const std::size_t stored = Stored();
  GameObject& pickup = PlaceSlowMotionPickup(1.2f);
  Seconds(0.5);
  EXPECT_TRUE(pickup.ActiveSelf());  // flown through, not taken
  Seconds((8 - 0.3) / bird().movementSpeed);
  EXPECT_TRUE(pickup.ActiveSelf());
  Seconds(0.3);
  EXPECT_FALSE(pickup.ActiveSelf());
  EXPECT_EQ(Stored(), stored);
  EXPECT_FALSE(FourCircle::powerUpIsInScene);
}

TEST_F(Pickups, TheComboPickupScoresAComboOnEveryTouchForASecond) {
  GameObject& holder = *engine().CreateObject("Holder");
  GameObject& pickup = game_scene::AddComboPickup(holder, BirdAt() + Vec3{1.2f, 0, 0});
  Seconds(0.5);  // touched at 0.25 s
  EXPECT_EQ(manager().points, 2);
  EXPECT_EQ(manager().score, 2);
  // Back out of it and in again within the second: another combo.
  bird().transform().SetPosition(pickup.transform().Position() - Vec3{1, 0, 0});
  Seconds(0.3);
  EXPECT_EQ(manager().points, 3);
  EXPECT_EQ(manager().score, 5);
  EXPECT_TRUE(pickup.ActiveSelf());
  Seconds(0.5);
  EXPECT_FALSE(pickup.ActiveSelf());
}

}  // namespace
}  // namespace plumora::test
