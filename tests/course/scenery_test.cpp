/*
 * Checks the background: sky and star tiles that must fill the camera's view, planets that drift
 * in and are replaced, and rays that fade in. The tile and planet tests run in the game scene with
 * the bird gliding level, while the rays get a bare engine of their own so that the frame length
 * can be varied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "course/planet_basic.h"
#include "course/planets_background.h"
#include "course/rotate_rays.h"
#include "pickup_scene.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "run/player_controller.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {
namespace {

using Scenery = PickupScene;

struct TileCase {
  const char* name;
  float speed;
  float height;
};

// Flies for a minute of game time at several speeds and heights, measuring after each frame
// whether the tiles span the view.
class Tiles : public PickupScene, public ::testing::WithParamInterface<TileCase> {
 protected:
  /// Whether the active tiles of `layer` (with `backPanels` behind each) cover [left, right]
  /// without a gap wider than a thousandth of a unit (tiles that abut meet within rounding).
  bool Covered(const char* layer, int backPanels, float left, float right) {
    const float half = game_tuning::kSkyPanelWidth * game_tuning::kSkyPanelsPerTile * 0.5f;
    const float back = game_tuning::kSkyPanelWidth * static_cast<float>(backPanels);
    std::vector<std::pair<float, float>> spans;
    for (Transform* tile : Object(layer).transform().Children()) {
      if (!tile->gameObject().ActiveSelf()) continue;
      const float x = tile->Position().x;
      // A tile reaches half its width to either side of its centre, and the panels behind it
      // extend the span to the left only.
      spans.emplace_back(x - half - back, x + half);
    }
    // Sorting by left end lets one sweep find a gap. With spans [0, 10] and [10.0005, 20] the
    // sweep reaches 20; if the second began at 10.002 it would stop at 10.
    std::sort(spans.begin(), spans.end());
    float reached = left;
    for (const auto& [from, to] : spans) {
      if (from > reached + 1e-3f) break;
      // The maximum matters when a span lies inside an earlier one, as the reach must not shrink.
      reached = std::max(reached, to);
    }
    return reached >= right;
  }
};

TEST_P(Tiles, LeapfrogAheadOfTheBirdAndNeverLeaveAGapInTheView) {
  Glide(0, GetParam().height);
  bird().movementSpeed = GetParam().speed;
  const Camera& camera = *Camera::Main();
  int gaps = 0;
  // 3000 frames of 0.02 s are 60 s. The distance check below asks for 59 s of flight, 135.7 units
  // at speed 2.3, so a bird that stopped early cannot pass with a still view.
  for (int frame = 0; frame < 3000; ++frame) {
    Frames();
    const float x = camera.transform().Position().x;
    const float half = camera.HalfWidth();
    gaps += Covered("SkyTiles", game_tuning::kSkyBackPanels, x - half, x + half) ? 0 : 1;
    gaps += Covered("StarTiles", 0, x - half, x + half) ? 0 : 1;
  }
  EXPECT_EQ(gaps, 0);
  EXPECT_GT(BirdX(), GetParam().speed * 59) << "the bird flew the whole minute";
}

INSTANTIATE_TEST_SUITE_P(Scenery, Tiles,
                         ::testing::Values(TileCase{"StartSpeed", 2.3f, 0}, TileCase{"TopSpeedHigh", 2.8f, 4.5f},
                                           TileCase{"ShipSpeed", 6, -3}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Scenery, AtMostFivePlanetsDriftAndOneThatLeavesMakesRoomAtOnce) {
  auto& sky = *engine().FindObjectOfType<PlanetsBackground>();
  // A rate of 0 takes away the wait between planets, and zero speeds, with the bird stopped as
  // well, keep them in place. Nothing then leaves except the planet the test moves.
  sky.rate = 0;
  sky.minSpeed = sky.maxSpeed = 0;
  Glide(BirdX(), 0);
  bird().movementSpeed = 0;
  auto drifting = [&] {
    std::vector<PlanetBasic*> planets;
    engine().FindObjectsOfType(planets);
    return planets;
  };
  Frames(20);
  ASSERT_EQ(drifting().size(), static_cast<std::size_t>(PlanetsBackground::kMaxPlanets));
  EXPECT_EQ(sky.planetsInScene, PlanetsBackground::kMaxPlanets);
  PlanetBasic& leaving = *drifting().front();
  const float cameraX = Camera::Main()->transform().Position().x;
  // Puts one planet beyond the left of the view by its own offset plus 4.5 units, so it counts as
  // gone.
  leaving.transform().SetPosition({cameraX - leaving.xOffset - 4.5f, 0, 1});
  Frames(2);
  EXPECT_FALSE(leaving.gameObject().ActiveSelf());
  EXPECT_EQ(drifting().size(), static_cast<std::size_t>(PlanetsBackground::kMaxPlanets)) << "a new one came in";
}

TEST_F(Scenery, APlanetKindWithAnEmptyPoolGetsANewPlanet) {
  auto& sky = *engine().FindObjectOfType<PlanetsBackground>();
  auto all = [&] {
    std::vector<PlanetBasic*> planets;
    // Counts inactive planets too, since those waiting in the pools are switched off; the rise by
    // one then shows that a planet was really created.
    engine().FindObjectsOfType(planets, true);
    return planets.size();
  };
  while (!sky.planetsInQueue[0].Empty()) sky.DequeuePlanet(0);
  const std::size_t before = all();
  PlanetBasic* extra = sky.DequeuePlanet(0);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(all(), before + 1);
  EXPECT_EQ(extra->id, 0);
  sky.EnqueuePlanet(0, extra);
  // The loop above emptied the queue and its planets were not returned, so the extra one is the
  // only entry.
  EXPECT_EQ(sky.planetsInQueue[0].Size(), 1u) << "the pool keeps what it grew";
}

class Rays : public ::testing::TestWithParam<double> {};

// Ten frames must give an alpha of 10 * 0.02 / 3, about 0.067, at both frame lengths. A blend by
// real frame time would give about 0.111 at 1/30 s and 0.028 at 1/120 s.
TEST_P(Rays, BlendTheirColourByThePhysicsStepPerFrameWhateverTheFrameLasts) {
  Engine engine;
  GameObject* canvas = CreateCanvas(engine, "Canvas");
  GameObject* object = CreateUIObject(engine, "Rays", canvas->transform());
  auto* image = object->AddComponent<Image>();
  auto* rays = object->AddComponent<RotateRays>();
  rays->rays = image;
  engine.RunFrames(10, GetParam());
  // Fading in from transparent black over 3 s of 0.02 s steps, one step per frame.
  EXPECT_NEAR(image->GetColor().a, 10 * 0.02f / 3, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Scenery, Rays, ::testing::Values(1.0 / 30, 1.0 / 120));

}  // namespace
}  // namespace plumora::test
