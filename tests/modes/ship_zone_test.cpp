/*
 * Checks the layouts a ship zone draws for itself and the tilt of the ship picture. The layout
 * tests place one zone, call RandomizeShipMode() on it many times and read the result from each
 * block's children: the first kLanes children are the lanes' lasers and the next two are the
 * mines. The reuse test sends the zone through the spawner's pool instead. The tilt test feeds
 * heights straight to the animation component and reads the rotation back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "course/ship_zone.h"
#include "modes_scene.h"
#include "platform/core/engine.h"
#include "run/ship_direction_animation.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {
namespace {

using game_tuning::kShipLaneOffset;

class ShipZoneLayout : public ModesScene {
 protected:
  void SetUp() override {
    ModesScene::SetUp();
    ClearCourse();
  }
  // Lane heights are multiples of kShipLaneOffset around the middle lane, so minus one offset
  // gives 0, height 0 gives 1 and plus one offset gives 2. Rounding hides small errors in the
  // height.
  static int Lane(float y) { return static_cast<int>(std::lround(y / kShipLaneOffset)) + 1; }
};

TEST_F(ShipZoneLayout, EveryBlockClosesTwoLanesAndLeavesOneOpenEachEquallyOften) {
  ShipZone& zone = PlaceShipZone(40);
  Frames();
  constexpr int kLayouts = 600;
  std::array<int, ShipZone::kLanes> open{};
  for (int n = 0; n < kLayouts; ++n) {
    // The same zone is drawn again each time, so a laser left over from the layout before would
    // show up as a wrong count of open lanes.
    zone.RandomizeShipMode();
    for (const Ref<GameObject>& block : zone.blocks) {
      int openHere = 0;
      for (int lane = 0; lane < ShipZone::kLanes; ++lane) {
        const GameObject& laser = block->transform().Child(lane).gameObject();
        // A lane's guide and gate go with it.
        for (const Transform* part : laser.transform().Children()) EXPECT_EQ(part->gameObject().ActiveSelf(), laser.ActiveSelf());
        if (!laser.ActiveSelf()) {
          ++openHere;
          ++open[static_cast<std::size_t>(lane)];
        }
      }
      EXPECT_EQ(openHere, 1);
    }
  }
  const int blocks = kLayouts * static_cast<int>(zone.blocks.size());
  // For each block in the zone the 600 layouts should open a lane 200 times, and the margin is 30
  // either way.
  for (int count : open) EXPECT_NEAR(count, blocks / 3, blocks / 20);
}

TEST_F(ShipZoneLayout, TheTwoMinesOfABlockAreInTwoDifferentLanesAndEveryMineShowsAgain) {
  ShipZone& zone = PlaceShipZone(40);
  Frames();
  for (int n = 0; n < 200; ++n) {
    // A mine the ship hit switches itself off; the next layout brings it back.
    zone.blocks[0]->transform().Child(ShipZone::kLanes).gameObject().SetActive(false);
    zone.RandomizeShipMode();
    for (int b = 0; b < ShipZone::kBlocksWithObstacles; ++b) {
      const Transform& block = zone.blocks[static_cast<std::size_t>(b)]->transform();
      const Transform& first = block.Child(ShipZone::kLanes);
      const Transform& second = block.Child(ShipZone::kLanes + 1);
      EXPECT_TRUE(first.gameObject().ActiveSelf());
      EXPECT_TRUE(second.gameObject().ActiveSelf());
      const float a = first.LocalPosition().y;
      const float c = second.LocalPosition().y;
      // Lane() rounds, so the height is worked out again from the index to show that the mine sits
      // exactly in its lane and not just near it.
      EXPECT_FLOAT_EQ(a, kShipLaneOffset * static_cast<float>(Lane(a) - 1));
      EXPECT_FLOAT_EQ(c, kShipLaneOffset * static_cast<float>(Lane(c) - 1));
      EXPECT_NE(Lane(a), Lane(c));
    }
  }
}

TEST_F(ShipZoneLayout, CoinsAndPrizesTakenLastTimeAreBackWhenTheZoneIsPlacedAgain) {
  ShipZone& zone = PlaceShipZone(40);
  Frames();
  ASSERT_FALSE(zone.rewards.empty());
  zone.rewards.front()->SetActive(false);  // a coin taken
  spawner().EnqueueObj(kShipZonePool, &zone.gameObject());
  // One reward goes off before the zone returns to the pool and one after, so restoring them only
  // on the return would miss this one.
  zone.rewards.back()->SetActive(false);  // a prize going a second after it was taken
  // The pool may hand out other zones first, so the loop draws until this one comes back.
  GameObject* again = nullptr;
  while (again != &zone.gameObject()) again = spawner().DequeueObj(kShipZonePool);
  again->SetActive(true);
  for (const Ref<GameObject>& reward : zone.rewards) EXPECT_TRUE(reward->ActiveSelf());
}

class Tilt : public ModesScene {
 protected:
  // A new object for each case keeps the rotation reached in one case out of the next.
  ShipDirectionAnimation& Fresh() {
    return *engine().CreateObject("ShipPicture")->AddComponent<ShipDirectionAnimation>();
  }
};

TEST_F(Tilt, ClimbingAndSinkingTiltUpToThirtyDegreesAndHoldingLevelsTheShip) {
  struct Case {
    const char* name;
    float step;  // height change per call
    // Multiplying by this sign lets one comparison serve both directions: when sinking, the
    // rotation goes from 0 down towards -kMaxTilt, and its product with -1 must never fall.
    float limitSign;
  };
  for (const Case& c : {Case{"climbing", 0.1f, 1}, Case{"sinking", -0.1f, -1}}) {
    SCOPED_TRACE(c.name);
    ShipDirectionAnimation& tilt = Fresh();
    float y = 0;
    float previous = 0;
    for (int i = 0; i < 400; ++i) {
      y += c.step;
      tilt.UpdateAnimation(y);
      EXPECT_LE(std::abs(tilt.currentRotation), ShipDirectionAnimation::kMaxTilt);
      EXPECT_GE(c.limitSign * tilt.currentRotation, c.limitSign * previous);
      previous = tilt.currentRotation;
    }
    EXPECT_NEAR(tilt.currentRotation, c.limitSign * ShipDirectionAnimation::kMaxTilt, 0.5f);
    EXPECT_FLOAT_EQ(tilt.transform().LocalRotation(), tilt.currentRotation);
    // Changes smaller than eps bring it back level.
    for (int i = 0; i < 400; ++i) {
      // These steps go up even after the sinking case, so it is the small size of the change that
      // levels the ship and not its direction.
      y += tilt.eps / 2;
      tilt.UpdateAnimation(y);
    }
    EXPECT_LT(std::abs(tilt.currentRotation), tilt.eps);
  }
}

}  // namespace
}  // namespace plumora::test
