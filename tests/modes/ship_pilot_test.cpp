#include <gtest/gtest.h>

#include <cmath>

#include "course/ship_zone.h"
#include "modes_scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/random/random.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {
namespace {

using namespace game_tuning;

/// A plain pilot who sees what the player sees: it steers for the lane left open at the
/// next gate, and when a mine comes within view on its line it passes it on the side it is
/// already on. It holds the finger while below its aim (less a little for its climb).
class ShipPilot : public ModesScene {
 protected:
  /// True when the bird gets through `zone` alive.
  bool Fly(ShipZone& zone) {
    bool held = false;
    for (int f = 0; f < 60 * 12 && !manager().gameOver; ++f) {
      const bool want = (Aim(zone) - BirdAt().y) - 0.25f * body().Velocity().y > 0;
      if (bird().IsInShipMode() && want != held) {
        if (want) Press(); else Release();
        held = want;
      }
      Frames();
      if (!bird().IsInShipMode() && BirdAt().x > zone.transform().Position().x) break;
    }
    if (held) Release();
    return !manager().gameOver;
  }

 private:
  float Aim(ShipZone& zone) {
    const float x = BirdAt().x - zone.transform().Position().x;
    for (std::size_t b = 0; b < zone.blocks.size(); ++b) {
      const float gate = kShipFirstBlockX + kShipBlockLength * static_cast<float>(b) + kShipGateX;
      if (gate + 0.5f < x) continue;
      const Transform& block = zone.blocks[b]->transform();
      float aim = 0;
      for (int lane = 0; lane < ShipZone::kLanes; ++lane) {
        if (!block.Child(lane).gameObject().ActiveSelf()) aim = kShipLaneOffset * static_cast<float>(lane - 1);
      }
      if (b >= ShipZone::kBlocksWithObstacles) return aim;
      for (int m = ShipZone::kLanes; m < ShipZone::kLanes + 2; ++m) {
        const Vec3 mine = block.Child(m).Position();
        const float ahead = mine.x - BirdAt().x;
        if (ahead > -0.8f && ahead < 4.0f && std::abs(mine.y - aim) < 0.9f) {
          aim = mine.y + (BirdAt().y >= mine.y ? 0.95f : -0.95f);
        }
      }
      return aim;
    }
    return 0;
  }
};

TEST_F(ShipPilot, APilotWhoReadsTheGuidesGetsThroughNearlyEveryLayout) {
  constexpr int kLayouts = 100;
  int through = 0;
  for (int n = 0; n < kLayouts; ++n) {
    Load();
    ClearCourse();
    Random::Seed(static_cast<std::uint64_t>(1000 + n));
    through += Fly(PlaceShipZone(1.5f)) ? 1 : 0;
  }
  // It never plans more than one mine ahead, so a few tight layouts catch it.
  EXPECT_GE(through, kLayouts * 9 / 10);
}

}  // namespace
}  // namespace plumora::test
