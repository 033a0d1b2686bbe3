// The sky of a level: the two background pieces that take turns ahead of the bird over the
// camera's night sky, and the level's own scenery pictures.
#include <string>

#include "levels/levels_background_spawn.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/levels/level_parts.h"
#include "scenes/play/pieces.h"
#include "scenes/play/play_tuning.h"

namespace plumora::level_scene {

using namespace play_scene;
using namespace play_tuning;

namespace {
/// A piece is three panels of the sky picture (12 x 10 units each): 36 units, more than the
/// 15 the next is laid ahead plus the view's part behind the bird.
constexpr int kPanels = 3;
constexpr Vec2 kPanel{12, 10};
/// The first piece starts a panel behind the bird's start, so the view is covered at once.
constexpr float kFirstPieceLeft = -kPanel.x / 2;
constexpr int kPiecesOrder = 2;
constexpr int kSceneryOrder = 3;

GameObject& BuildPiece(GameObject& parent, const char* name, const std::string& picture) {
  GameObject& piece = AddChild(parent, name);
  const float width = kPanel.x * kPanels;
  AddChild(piece, "End", {width / 2, 0, 0});
  for (int i = 0; i < kPanels; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(kPanels - 1)) * kPanel.x;
    AddPicture(AddChild(piece, "Panel", {x, 0, 0}), picture, kPanel, kBackdropSorting, kPiecesOrder);
  }
  return piece;
}
}  // namespace

void BuildBackground(Engine& engine, const LevelLayout& level) {
  GameObject* layer = engine.CreateObject("Background");
  GameObject& first = BuildPiece(*layer, "Piece1", level.background[0]);
  first.transform().SetPosition({kFirstPieceLeft + kPanel.x * kPanels / 2, 0, 0});
  GameObject& second = BuildPiece(*layer, "Piece2", level.background[1]);
  auto* spawn = layer->AddComponent<Levels_BackgroundSpawn>();
  spawn->background1 = &first;
  spawn->background2 = &second;

  GameObject* scenery = engine.CreateObject("Scenery");
  // Seen through the sky's haze, as the run's drifting planets are: far away, never a thing
  // to fly round.
  static const std::shared_ptr<Material> haze = Material::Create({.name = "scenery haze", .color = kPlanetHaze});
  for (const LevelScenery& item : level.scenery) {
    GameObject& picture = AddChild(*scenery, "Picture", {item.at.x, item.at.y, 0});
    const Sprite* sprite = Sprite::Load(item.picture);
    const Vec2 own = sprite->WorldSize();
    const float height = own.x > 0 ? item.size * own.y / own.x : item.size;
    AddPicture(picture, item.picture, {item.size, height}, kBackdropSorting, kSceneryOrder)->material = haze;
  }
}

}  // namespace plumora::level_scene
