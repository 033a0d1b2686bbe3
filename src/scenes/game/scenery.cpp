#include "scenes/game/scenery.h"

#include <memory>

#include "course/background_spawn.h"
#include "course/parallax_background.h"
#include "course/planet_basic.h"
#include "course/planets_background.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/play/pieces.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

/// The sky picture's height: the view's.
constexpr float kPanelHeight = 10.0f;

/// What a layer of scenery is made of.
struct LayerDef {
  const char* name = "";
  const char* picture = "";
  int order = 0;
  /// Units per second to the right; 0 keeps the layer fixed in the world.
  float drift = 0;
  /// Panels beyond a tile's left end (see kSkyBackPanels).
  int backPanels = 0;
};

/// One background tile: its end marker (child 0) at its right end, then its panels: the
/// tile's own and `backPanels` more hanging behind its left end.
void BuildTile(GameObject& tile, const LayerDef& def) {
  const float width = kSkyPanelWidth * static_cast<float>(kSkyPanelsPerTile);
  AddChild(tile, "End", {width * 0.5f, 0, 0});
  for (int i = -def.backPanels; i < kSkyPanelsPerTile; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(kSkyPanelsPerTile - 1)) * kSkyPanelWidth;
    AddPicture(AddChild(tile, "Panel", {x, 0, 0}), def.picture, {kSkyPanelWidth, kPanelHeight}, kBackdropSorting,
               def.order);
  }
}

/// A layer of two leapfrogging tiles, drifting when it is far away.
void BuildLayer(Engine& engine, const LayerDef& def) {
  GameObject* layer = engine.CreateObject(def.name);
  if (def.drift != 0) {
    auto* parallax = layer->AddComponent<ParallaxBackground>();
    parallax->speed = def.drift;
    parallax->parallaxElement1 = layer;
  }
  auto* spawn = layer->AddComponent<BackgroundSpawn>();
  GameObject& first = AddChild(*layer, "Tile1");
  GameObject& second = AddChild(*layer, "Tile2");
  BuildTile(first, def);
  BuildTile(second, def);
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
  BuildLayer(engine, {.name = "SkyTiles", .picture = "art/scenery/bg_tile.svg", .order = kSkyOrder,
                      .drift = kSkyDrift, .backPanels = kSkyBackPanels});
  BuildLayer(engine, {.name = "StarTiles", .picture = "art/scenery/stars_layer.svg", .order = kStarsOrder});
  BuildPlanets(engine);
}

}  // namespace plumora::game_scene
