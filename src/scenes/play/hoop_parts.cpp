// A hoop seen from above: its far half drawn behind the bird and its near half in front,
// so the bird visibly flies through it.
#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/play/pieces.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_tuning.h"

namespace plumora::play_scene {

using namespace play_tuning;

namespace {
// The ring's own scale x is its width (0.17 to 0.22); the pictures and triggers sit on
// children scaled by this, so at a width of 0.2 they show at their drawn size.
constexpr float kDrawnWidth = 0.2f;
constexpr Vec3 kUnscale{1 / kDrawnWidth, 1, 1};
// The hoop picture, 2 x 0.75 units (art/course/ring_*.svg).
constexpr Vec2 kHoopSize{2.0f, 0.75f};
}  // namespace

HoopParts BuildHoopParts(GameObject& root, const HoopArt& art) {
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

  HoopParts parts;
  GameObject& hoop = AddChild(root, "Hoop", {}, 0, kUnscale);
  parts.hoop = &hoop;
  GameObject& back = AddChild(hoop, "Back");
  GameObject& front = AddChild(hoop, "Front");
  parts.top = AddPicture(back, art.back, kHoopSize, kCourseBackSorting);
  parts.bottom = AddPicture(front, art.front, kHoopSize, kCourseFrontSorting);
  // The mark floats in the opening, on the far wall: seen until the bird covers it.
  parts.mark = AddMark(hoop, {0, 0.02f, 0}, kRingMarkSize, kCourseBackSorting, 1);

  GameObject& pop = AddChild(hoop, "ScorePop");
  AddBurst(pop, "art/fx/spark.svg", 16, {1.5f, 3.0f}, {0.1f, 0.2f}, 0.45f, GetTheme().spark);
  pop.SetActive(false);
  GameObject& swish = AddChild(hoop, "SwishRing");
  AddBurst(swish, "art/fx/shock_ring.svg", 3, {0.2f, 0.6f}, {0.8f, 1.4f}, 0.4f, GetTheme().highlight);
  swish.SetActive(false);
  parts.particleEffects = {&pop, &swish};
  return parts;
}

GameObject& AddHoopTrigger(GameObject& root, bool lower) {
  const float y = (kHardRingTriggerGap + kHardRingTriggerHeight) * 0.5f;
  GameObject& trigger = AddChild(root, lower ? "DownTrigger" : "UpTrigger", {0, lower ? -y : y, 0}, 0, kUnscale);
  if (lower) trigger.SetTag("DownTrigger");
  trigger.AddComponent<BoxCollider2D>(Vec2{kRingOpening, kHardRingTriggerHeight}, ColliderDef{.isTrigger = true});
  return trigger;
}

}  // namespace plumora::play_scene
