// The two ring templates: a hoop seen from above, its far half drawn behind the bird and
// its near half in front, so the bird visibly flies through it.
#include <array>

#include "common/theme.h"
#include "course/arrows_animation.h"
#include "course/ring.h"
#include "course/up_down_trigger.h"
#include "course/up_down_trigger_easy.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/game/course_pieces.h"
#include "scenes/game/course_templates.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

// The ring's own scale x is its width (0.17 to 0.22); the pictures and triggers sit on
// children scaled by this, so at a width of 0.2 they show at their drawn size.
constexpr float kDrawnWidth = 0.2f;
constexpr Vec3 kUnscale{1 / kDrawnWidth, 1, 1};
// The hoop picture, 2 x 0.75 units (art/course/ring_*.svg).
constexpr Vec2 kHoopSize{2.0f, 0.75f};
constexpr float kArrowSize = 0.45f;
constexpr Color kArrowTint = Color::Hex(0xFFFFFF, 0.9f);
constexpr float kArrowStep = 0.25f;
constexpr float kArrowDim = 0.35f;

struct RingArt {
  const char* back;
  const char* front;
};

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

Ring& BuildRing(GameObject& root, const RingArt& art) {
  root.transform().SetLocalScale({kRingStartWidth, 1, 1});
  // The rim's two ends, in the ring's own (width-scaled) space.
  for (float side : {-1.0f, 1.0f}) {
    root.AddComponent<CircleCollider2D>(kRingRimRadius, ColliderDef{.offset = {side * kRingRimOffset / kDrawnWidth, 0}});
  }
  // A guide through the opening; it stays off unless something shows it.
  auto* line = root.AddComponent<LineRenderer>(LineRendererDef{
      .positions = {{0, 1.1f, 0}, {0, -1.1f, 0}}, .useWorldSpace = false, .startWidth = 0.04f, .endWidth = 0.04f,
      .startColor = Color::Hex(0xFFFFFF, 0.5f), .endColor = Color::Hex(0xFFFFFF, 0.0f),
      .renderer = {.sortingLayer = kCourseBackSorting, .orderInLayer = -1}});
  line->SetEnabled(false);

  GameObject& hoop = AddChild(root, "Hoop", {}, 0, kUnscale);
  GameObject& back = AddChild(hoop, "Back");
  GameObject& front = AddChild(hoop, "Front");
  auto* ring = root.AddComponent<Ring>();
  ring->topSpriteRenderer = AddPicture(back, art.back, kHoopSize, kCourseBackSorting);
  ring->bottomSpriteRenderer = AddPicture(front, art.front, kHoopSize, kCourseFrontSorting);
  // The mark floats in the opening, on the far wall: seen until the bird covers it.
  ring->mark = AddMark(hoop, {0, 0.02f, 0}, kRingMarkSize, kCourseBackSorting, 1);
  ring->upArrows = &AddArrows(hoop, "UpArrows", 1);
  ring->downArrows = &AddArrows(hoop, "DownArrows", -1);

  GameObject& pop = AddChild(hoop, "ScorePop");
  AddBurst(pop, "art/fx/spark.svg", 16, {1.5f, 3.0f}, {0.1f, 0.2f}, 0.45f, GetTheme().spark);
  pop.SetActive(false);
  GameObject& swish = AddChild(hoop, "SwishRing");
  AddBurst(swish, "art/fx/shock_ring.svg", 3, {0.2f, 0.6f}, {0.8f, 1.4f}, 0.4f, GetTheme().highlight);
  swish.SetActive(false);
  ring->particleEffects = {&pop, &swish};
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
  const float y = (kHardRingTriggerGap + kHardRingTriggerHeight) * 0.5f;
  const Vec2 size{kRingOpening, kHardRingTriggerHeight};
  GameObject& up = AddChild(root, "UpTrigger", {0, y, 0}, 0, kUnscale);
  up.AddComponent<BoxCollider2D>(size, ColliderDef{.isTrigger = true});
  up.AddComponent<UpDownTrigger>();
  GameObject& down = AddChild(root, "DownTrigger", {0, -y, 0}, 0, kUnscale);
  down.SetTag("DownTrigger");
  down.AddComponent<BoxCollider2D>(size, ColliderDef{.isTrigger = true});
  down.AddComponent<UpDownTrigger>();
}

}  // namespace

Template HardRingTemplate() { return Template("HardRing", BuildHardRing); }
Template EasyRingTemplate() { return Template("EasyRing", BuildEasyRing); }

}  // namespace plumora::game_scene
