// The colour-line template: the gap, a trigger as tall as the gap, and a killing black bar
// above and below it, long enough to cover the view wherever the gap glides.
#include "course/collision_black_line.h"
#include "course/color_line.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/play/pieces.h"
#include "scenes/game/course_templates.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

// The line's scale y is its gap's height in units of kColorLineGapUnits; the narrowest gap
// (scale 0.2) still needs each bar to reach past the view: 10 units at that scale.
constexpr float kNarrowestScale = 0.2f;
constexpr float kBarUnits = 10 / kNarrowestScale;

void BuildColorLine(GameObject& root) {
  root.transform().SetLocalScale({1, kColorLineStartHeight, 1});
  root.AddComponent<BoxCollider2D>(Vec2{kColorLineWidth, kColorLineGapUnits}, ColliderDef{.isTrigger = true});
  auto* line = root.AddComponent<ColorLine>();
  GameObject& gap = AddChild(root, "Gap");
  line->spriteRenderer =
      AddPicture(gap, "art/course/color_gap.svg", {kColorLineWidth, kColorLineGapUnits}, kCourseBackSorting);
  // The mark is drawn square whatever the gap's height (the line keeps it so).
  line->mark = AddMark(root, {}, kPartMarkSize, kCourseBackSorting, 1);

  const float barY = (kColorLineGapUnits + kBarUnits) * 0.5f;
  for (float side : {1.0f, -1.0f}) {
    GameObject& bar = AddChild(root, side > 0 ? "BarTop" : "BarBottom", {0, side * barY, 0});
    AddPicture(bar, "art/course/black_bar.svg", {kColorLineWidth, kBarUnits}, kCourseBackSorting);
    bar.AddComponent<BoxCollider2D>(Vec2{kColorLineWidth, kBarUnits});
    bar.AddComponent<CollisionBlackLine>();
  }
}

}  // namespace

Template ColorLineTemplate() { return Template("ColorLine", BuildColorLine); }

}  // namespace plumora::game_scene
