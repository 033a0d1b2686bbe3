#include "scenes/game/scenery.h"

#include <memory>

#include "course/background_spawn.h"
#include "course/parallax_background.h"
#include "course/planet_basic.h"
#include "course/planets_background.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/game/course_pieces.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

/// The sky picture's height: the view's.
constexpr float kPanelHeight = 10.0f;

/// One background tile: its end marker (child 0) at its right end, then its panels.
void BuildTile(GameObject& tile, const char* picture, int order) {
  const float width = kSkyPanelWidth * static_cast<float>(kSkyPanelsPerTile);
  AddChild(tile, "End", {width * 0.5f, 0, 0});
  for (int i = 0; i < kSkyPanelsPerTile; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(kSkyPanelsPerTile - 1)) * kSkyPanelWidth;
    AddPicture(AddChild(tile, "Panel", {x, 0, 0}), picture, {kSkyPanelWidth, kPanelHeight}, kBackdropSorting, order);
  }
}

/// A layer of two leapfrogging tiles that drifts right at `drift` units a second.
void BuildLayer(Engine& engine, const char* name, const char* picture, int order, float drift) {
  GameObject* layer = engine.CreateObject(name);
  auto* parallax = layer->AddComponent<ParallaxBackground>();
  parallax->speed = drift;
  parallax->parallaxElement1 = layer;
  auto* spawn = layer->AddComponent<BackgroundSpawn>();
  GameObject& first = AddChild(*layer, "Tile1");
  GameObject& second = AddChild(*layer, "Tile2");
  BuildTile(first, picture, order);
  BuildTile(second, picture, order);
  spawn->background1 = &first;
  spawn->background2 = &second;
}

/// A drifting planet kind: its picture takes the planet's colour, seen through the haze.
Template PlanetTemplate(const char* picture, Vec2 size) {
  static const std::shared_ptr<Material> haze = Material::Create({.name = "planet haze", .color = kPlanetHaze});
  return Template(picture, [picture, size](GameObject& root) {
    auto* planet = root.AddComponent<PlanetBasic>();
    SpriteRenderer* sr = AddPicture(root, picture, size, kBackdropSorting, kPlanetsOrder);
    sr->material = haze;
    planet->planerSpriteRenderer = sr;
  });
}

void BuildPlanets(Engine& engine) {
  auto* planets = engine.CreateObject("Planets")->AddComponent<PlanetsBackground>();
  planets->rate = kPlanetRate;
  planets->minSize = kPlanetMinSize;
  planets->maxSize = kPlanetMaxSize;
  planets->minSpeed = kPlanetMinSpeed;
  planets->maxSpeed = kPlanetMaxSpeed;
  planets->minRotationSpeed = kPlanetMinSpin;
  planets->maxRotationSpeed = kPlanetMaxSpin;
  planets->planets = {PlanetTemplate("art/scenery/planet_rocky.svg", {1.6f, 1.6f}),
                      PlanetTemplate("art/scenery/planet_ringed.svg", {2.0f, 1.6f}),
                      PlanetTemplate("art/scenery/planet_gas.svg", {1.6f, 1.6f}),
                      PlanetTemplate("art/scenery/planet_moon.svg", {1.2f, 1.2f}),
                      PlanetTemplate("art/scenery/planet_swirl.svg", {1.6f, 1.6f})};
}

}  // namespace

void BuildScenery(Engine& engine) {
  BuildLayer(engine, "Sky", "art/scenery/bg_tile.svg", kSkyOrder, kSkyDrift);
  BuildLayer(engine, "Stars", "art/scenery/stars_layer.svg", kStarsOrder, kStarsDrift);
  BuildPlanets(engine);
}

}  // namespace plumora::game_scene
