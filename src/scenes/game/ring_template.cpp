// The two ring templates of the run: the shared hoop with the run's ring behaviour, its
// triggers and the tutorial arrows.
#include "course/arrows_animation.h"
#include "course/ring.h"
#include "course/up_down_trigger.h"
#include "course/up_down_trigger_easy.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/game/course_templates.h"
#include "scenes/game/game_tuning.h"
#include "scenes/play/pieces.h"
#include "scenes/play/play_parts.h"

namespace plumora::game_scene {

using namespace play_scene;
using namespace game_tuning;

namespace {

// The easy ring's trigger sits on a child scaled back to the drawn width, as the hoop does.
constexpr Vec3 kUnscale{1 / 0.2f, 1, 1};
constexpr float kArrowSize = 0.45f;
constexpr Color kArrowTint = Color::Hex(0xFFFFFF, 0.9f);
constexpr float kArrowStep = 0.25f;
constexpr float kArrowDim = 0.35f;

GameObject& AddArrows(GameObject& hoop, const char* name, float direction) {
  // Two arrows in a row pointing through the ring (from above they point down, the
  // picture's own direction; from below up), lit in turn towards the ring.
  GameObject& arrows = AddChild(hoop, name);
  auto* lights = arrows.AddComponent<ArrowsAnimation>();
  lights->timeInterval = kArrowStep;
  lights->alphaValue = kArrowDim;
  for (int i = 1; i >= 0; --i) {
    const float y = direction * (0.55f + 0.42f * static_cast<float>(i));
    GameObject& arrow = AddChild(arrows, "Arrow", {0, y, 0}, direction > 0 ? 0.0f : 180.0f);
    SpriteRenderer* picture = AddPicture(arrow, "art/course/tutorial_arrow.svg", {kArrowSize, kArrowSize}, kEffectsSorting);
    picture->color = kArrowTint;
    lights->arrows.push_back(picture);
  }
  arrows.SetActive(false);
  return arrows;
}

Ring& BuildRing(GameObject& root, const HoopArt& art) {
  const HoopParts parts = BuildHoopParts(root, art);
  auto* ring = root.AddComponent<Ring>();
  ring->topSpriteRenderer = parts.top;
  ring->bottomSpriteRenderer = parts.bottom;
  ring->mark = parts.mark;
  ring->upArrows = &AddArrows(*parts.hoop, "UpArrows", 1);
  ring->downArrows = &AddArrows(*parts.hoop, "DownArrows", -1);
  for (GameObject* effect : parts.particleEffects) ring->particleEffects.push_back(effect);
  return *ring;
}

void BuildEasyRing(GameObject& root) {
  BuildRing(root, {"art/course/ring_back.svg", "art/course/ring_front.svg"});
  GameObject& trigger = AddChild(root, "Trigger", {}, 0, kUnscale);
  trigger.AddComponent<BoxCollider2D>(Vec2{kRingOpening, kEasyRingTriggerHeight}, ColliderDef{.isTrigger = true});
  trigger.AddComponent<UpDownTriggerEasy>();
}

void BuildHardRing(GameObject& root) {
  BuildRing(root, {"art/course/ring_hard_back.svg", "art/course/ring_hard_front.svg"});
  AddHoopTriggers<UpDownTrigger>(root);
}

}  // namespace

Template HardRingTemplate() { return Template("HardRing", BuildHardRing); }
Template EasyRingTemplate() { return Template("EasyRing", BuildEasyRing); }

}  // namespace plumora::game_scene
