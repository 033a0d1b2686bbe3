/*
 * Defines the template for the game scene's bird. The builder makes the body and wings first, then
 * the controller and skin that point at them, and last the special-mode parts, which need the
 * controller.
 */
#include "common/bird_look.h"
#include "menus/player_skin.h"
#include "platform/core/engine.h"
#include "platform/core/template.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "run/player_controller.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/special_modes_parts.h"
#include "scenes/play/play_parts.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

void BuildBird(GameObject& bird) {
  const play_scene::BirdParts parts = play_scene::BuildBirdParts(bird);
  auto* player = bird.AddComponent<PlayerController>();
  player->jumpValue = kJumpValue;
  player->currentColorState = kStartColor;
  play_scene::WireBirdParts(*player, parts);
  auto* skin = bird.AddComponent<PlayerSkin>();
  // The skin gets the same part objects that were just wired into the controller, not copies of
  // its own.
  skin->completeBody = parts.body;
  skin->wingF = parts.frontWing;
  skin->wingB = parts.backWing;
  skin->defaulWings = Sprite::Load(kDefaultWingPicture);
  // The ship, the magnet's waves and field, the burst's streaks (bird_special_modes.cpp).
  AddSpecialModeParts(bird, *player);
}

}  // namespace

const Template& BirdTemplate() {
  // Made on the first call; later calls return the same object.
  static const Template bird("Bird", BuildBird);
  return bird;
}

}  // namespace plumora::game_scene
