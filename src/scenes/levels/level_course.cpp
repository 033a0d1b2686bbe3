// The level's bird, its rings in flight order with the colour walk, its coins and the
// finish line.
#include <cmath>
#include <string>

#include "common/bird_look.h"
#include "levels/levels_collect_coin.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_player.h"
#include "levels/levels_player_skin.h"
#include "levels/levels_ring.h"
#include "levels/levels_up_down_trigger.h"
#include "platform/audio/audio_clips.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/levels/level_parts.h"
#include "scenes/play/pieces.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_tuning.h"

namespace plumora::level_scene {

using namespace play_scene;
using namespace play_tuning;

namespace {

/// Rings the walk has not reached yet wear no colour: the one to fly through is the only
/// coloured ring ahead, and its brother.
constexpr Color kUnpainted = Color::Hex(0x8A8CB8, 0.55f);
constexpr Vec2 kFinishLineSize{0.5f, 10};
/// The finish line's trigger spans the view and more, so a bird wrapping at an edge meets it.
constexpr Vec2 kFinishTrigger{0.3f, 12};

// Position, tilt and width all go on the root, and the width stretches only the ring's own x axis.
// The returned reference points at a component of the new object, which BuildCourse keeps just
// long enough to link brothers and fill the walk.
Levels_Ring& BuildRing(Engine& engine, const LevelRing& def) {
  GameObject* root = engine.CreateObject(def.id.empty() ? "Ring" : "Ring " + def.id);
  root->SetTag("Ring");
  const HoopParts parts = BuildHoopParts(*root, {"art/course/ring_hard_back.svg", "art/course/ring_hard_front.svg"});
  AddHoopTriggers<Levels_UpDownTrigger>(*root);
  root->transform().SetPosition({def.at.x, def.at.y, 0});
  root->transform().SetLocalRotation(def.tilt);
  root->transform().SetLocalScale({def.width, 1, 1});
  auto* ring = root->AddComponent<Levels_Ring>();
  ring->topSpriteRenderer = parts.top;
  ring->bottomSpriteRenderer = parts.bottom;
  ring->mark = parts.mark;
  for (GameObject* effect : parts.particleEffects) ring->particleEffects.push_back(effect);
  // Created on the first call and then shared by both halves of each ring built here. Changing
  // this material's colour in place would recolour all rings still wearing it, so painting one
  // ring means giving it another material.
  static const std::shared_ptr<Material> unpainted = Material::Create({.name = "unpainted ring", .color = kUnpainted});
  parts.top->material = unpainted;
  parts.bottom->material = unpainted;
  parts.mark->gameObject().SetActive(true);
  // The mark is switched on but fully transparent, so it stays unseen until its colour gets some
  // alpha.
  parts.mark->color = Color{1, 1, 1, 0};
  // The path starts at the point where the ring was just placed, so it does not jump when it sets
  // off. Without a moveTo the movement fields keep the component's defaults.
  if (def.moveTo) {
    ring->movesOnAxis = true;
    ring->startPoint = def.at;
    ring->endPoint = *def.moveTo;
    ring->moveDuration = def.moveSeconds;
  }
  return *ring;
}

void BuildCoin(Engine& engine, Transform& parent, Vec2 at) {
  GameObject* coin = engine.CreateObject("Coin", &parent);
  coin->transform().SetPosition({at.x, at.y, 0});
  AddPicture(*coin, "art/course/coin.svg", {kCoinSize, kCoinSize}, kCourseBackSorting);
  coin->AddComponent<CircleCollider2D>(kCoinRadius, ColliderDef{.isTrigger = true});
  coin->AddComponent<Levels_CollectCoin>();
}

}  // namespace

LevelsPlayer& BuildLevelBird(Engine& engine, Colors startColor) {
  GameObject* bird = engine.CreateObject("Bird");
  const BirdParts parts = BuildBirdParts(*bird);
  auto* player = bird->AddComponent<LevelsPlayer>();
  player->jumpValue = kJumpValue;
  player->currentColorState = startColor;
  WireBirdParts(*player, parts);
  player->audio_flap = &AudioClips::Get("flap");
  // Takes no arguments, so the colour state and the wired parts must already be in place when it
  // runs.
  player->ChangeWingsColor();
  auto* skin = bird->AddComponent<Levels_PlayerSkin>();
  skin->completeBody = parts.body;
  skin->wingF = parts.frontWing;
  skin->wingB = parts.backWing;
  skin->defaulWings = kDefaultWingPicture;
  return *player;
}

// Looks up the colour manager by tag and uses it without a null check, so the tagged "Managers"
// object must exist before this is called.
void BuildCourse(Engine& engine, const LevelLayout& level) {
  auto* walk = FindWithTag("Managers")->GetComponent<Levels_ColorManager>();
  std::vector<Levels_Ring*> rings;
  rings.reserve(level.rings.size());
  // All rings are built before any is linked, because the walk below refers to them by index and a
  // brother sits at a later index.
  for (const LevelRing& def : level.rings) rings.push_back(&BuildRing(engine, def));
  for (const std::size_t i : level.walk) {
    // The brother's name is tested only for being empty; the partner is whichever ring comes next
    // in the list. A walk entry of 4 with a brother links rings 4 and 5 both ways and adds ring 4
    // to the walk. Such an entry must therefore not be the last ring.
    if (!level.rings[i].brotherRing.empty()) {
      rings[i]->brotherRing = rings[i + 1];
      rings[i + 1]->brotherRing = rings[i];
    }
    walk->linearListOfGameElements.push_back(&rings[i]->gameObject());
  }
  GameObject* coins = engine.CreateObject("Coins");
  for (const LevelCoins& line : level.coins) {
    for (int k = 0; k < line.count; ++k) {
      // Spreads the coins evenly with both ends included: 4 coins from x = 2 to x = 8 get t = 0,
      // 1/3, 2/3, 1 and land at 2, 4, 6 and 8. A single coin sits at `from`, which avoids dividing
      // by zero.
      const float t = line.count > 1 ? static_cast<float>(k) / static_cast<float>(line.count - 1) : 0;
      BuildCoin(engine, coins->transform(), line.from + (line.to - line.from) * t);
    }
  }
}

// Only the x comes from the level; the line stands at height 0. The result is returned because the
// completion panel is wired into it later.
Levels_FinishLine& BuildFinishLine(Engine& engine, const LevelLayout& level) {
  GameObject* object = engine.CreateObject("FinishLine");
  object->transform().SetPosition({level.finishX, 0, 0});
  SpriteRenderer* picture = AddPicture(*object, "art/course/finish_line.svg", kFinishLineSize, kCourseBackSorting);
  object->AddComponent<BoxCollider2D>(kFinishTrigger, ColliderDef{.isTrigger = true});
  auto* finish = object->AddComponent<Levels_FinishLine>();
  finish->line = picture;
  return *finish;
}

}  // namespace plumora::level_scene
