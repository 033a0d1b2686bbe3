// The slide ring: two upright rings joined by a see-through tube. Children 0 to 3 are the
// rings, the tube and its streaks; 4 and 5 the entry and exit triggers; 6 the tube's coins.
#include <cmath>
#include <vector>

#include "common/theme.h"
#include "course/slide_ring.h"
#include "course/slide_ring_collision.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/game/coin_templates.h"
#include "scenes/play/pieces.h"
#include "scenes/game/course_templates.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

// The upright ring's halves, 0.625 x 1.75 units (art/course/slide_ring_*.svg); the tube
// picture matches their opening, 1.25 units.
constexpr Vec2 kRingSize{0.625f, 1.75f};
constexpr float kTubeHeight = 1.25f;

// The glow around a ring's opening, an ellipse in the ring's own space.
std::vector<Vec3> RingGlow() {
  std::vector<Vec3> points;
  constexpr int kPoints = 16;
  for (int i = 0; i < kPoints; ++i) {
    const float a = 360.0f * static_cast<float>(i) / kPoints * kDegToRad;
    points.push_back({0.16f * std::cos(a), 0.68f * std::sin(a), 0});
  }
  return points;
}

struct SlideRingPieces {
  SpriteRenderer* back;
  SpriteRenderer* front;
  LineRenderer* glow;
};

SlideRingPieces AddUprightRing(GameObject& root, const char* name, float x) {
  GameObject& ring = AddChild(root, name, {x, 0, 0});
  GameObject& back = AddChild(ring, "Back");
  GameObject& front = AddChild(ring, "Front");
  auto* glow = ring.AddComponent<LineRenderer>(LineRendererDef{
      .positions = RingGlow(), .useWorldSpace = false, .loop = true, .startWidth = 0.05f, .endWidth = 0.05f,
      .renderer = {.sortingLayer = kCourseFrontSorting, .orderInLayer = 1}});
  return {AddPicture(back, "art/course/slide_ring_back.svg", kRingSize, kCourseBackSorting),
          AddPicture(front, "art/course/slide_ring_front.svg", kRingSize, kCourseFrontSorting), glow};
}

void AddTrigger(GameObject& root, SlideRing& tube, const char* name, float x, float height, bool entry) {
  GameObject& trigger = AddChild(root, name, {x, 0, 0});
  trigger.AddComponent<BoxCollider2D>(Vec2{0.5f, height}, ColliderDef{.isTrigger = true});
  auto* collision = trigger.AddComponent<SlideRingCollision>();
  collision->sr = &tube;
  collision->startRing = entry;
}

void BuildSlideRing(GameObject& root) {
  auto* tube = root.AddComponent<SlideRing>();
  const SlideRingPieces entry = AddUprightRing(root, "EntryRing", kSlideEntryX);
  const SlideRingPieces exit = AddUprightRing(root, "ExitRing", kSlideExitX);
  tube->topSpriteRenderer1 = entry.back;
  tube->bottomSpriteRenderer1 = entry.front;
  tube->lineRenderer1 = entry.glow;
  tube->topSpriteRenderer2 = exit.back;
  tube->bottomSpriteRenderer2 = exit.front;
  tube->lineRenderer2 = exit.glow;
  tube->endRingPS = AddBurst(exit.back->gameObject(), "art/fx/spark.svg", 20, {2.0f, 4.0f}, {0.1f, 0.22f}, 0.5f,
                             GetTheme().spark);

  const float length = kSlideExitX - kSlideEntryX;
  GameObject& body = AddChild(root, "Tube", {(kSlideEntryX + kSlideExitX) * 0.5f, 0, 0});
  // See-through, over the bird, under the rings' near halves.
  tube->tubeRenderer = AddPicture(body, "art/course/slide_tube.svg", {length, kTubeHeight}, kCourseFrontSorting, -1);
  tube->mark = AddMark(body, {}, kPartMarkSize, kCourseFrontSorting, 2);

  GameObject& dash = AddChild(root, "Dash", {kSlideExitX, 0, 0}, 90);
  tube->dashMotionPS = dash.AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/streak.svg"),
      .renderer = {.sortingLayer = kEffectsSorting},
      .playOnAwake = false,
      .startLifetime = {0.25f, 0.4f}, .startSpeed = {6, 9}, .startSize = {0.25f, 0.45f},
      .colorOverLifetime = Gradient::Between(Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0}),
      .shapeRadius = kTubeHeight * 0.4f, .shapeAngle = 2, .rateOverTime = 40});

  AddTrigger(root, *tube, "EntryTrigger", kSlideEntryX, kSlideOpening, true);
  AddTrigger(root, *tube, "ExitTrigger", kSlideExitX, kSlideExitTriggerHeight, false);

  // A line of coins down the tube's middle, where the pull holds the bird: a pass takes
  // them all; each reuse shows them again.
  GameObject& coins = AddChild(root, "Coins", {(kSlideEntryX + kSlideExitX) * 0.5f, 0, 0});
  for (int i = 0; i < kSlideCoins; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(kSlideCoins - 1)) * kCoinSpacing;
    tube->coins.push_back(&AddCoin(coins, {x, 0, 0}));
  }
}

}  // namespace

Template SlideRingTemplate() { return Template("SlideRing", BuildSlideRing); }

}  // namespace plumora::game_scene
