// The four-colour wall: four stacked parts, each a trigger of its colour. The wall stacks
// and sizes them itself at its first frame, a quarter of the view's height each.
#include <cmath>
#include <string>

#include "course/four_color_line.h"
#include "course/four_color_line_collision.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/play/pieces.h"
#include "scenes/game/course_templates.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

constexpr const char* kPartArt = "art/course/four_line_part.svg";

void BuildFourColorLine(GameObject& root) {
  auto* wall = root.AddComponent<FourColorLine>();
  wall->line = Sprite::Load(kPartArt);
  const Vec2 part = wall->line->WorldSize();
  for (int i = 0; i < kColorCount; ++i) {
    // Stacked from the top until the wall places them exactly.
    GameObject& piece = AddChild(root, "Part" + std::to_string(i), {0, part.y * (1.5f - static_cast<float>(i)), 0});
    AddPicture(piece, kPartArt, part, kCourseBackSorting);
    piece.AddComponent<BoxCollider2D>(part, ColliderDef{.isTrigger = true});
    auto* collision = piece.AddComponent<FourColorLineCollision>();
    collision->mark = AddMark(piece, {}, kPartMarkSize, kCourseBackSorting, 1);
    wall->colorObjects.push_back(&piece);
  }
}

}  // namespace

Template FourColorLineTemplate() { return Template("FourColorLine", BuildFourColorLine); }

}  // namespace plumora::game_scene
