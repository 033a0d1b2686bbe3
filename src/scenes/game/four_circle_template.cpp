// The four-circle: four arcs on a circle, each a trigger of its colour with a burst ready
// on its first child. The circle places and turns the arcs every frame.
#include <cmath>
#include <string>
#include <vector>

#include "common/theme.h"
#include "course/four_circle.h"
#include "course/four_circle_collision.h"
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

// The arc picture (art/course/four_circle_arc.svg): 1.6 x 3 units, drawn for the element
// at angle 0 on a circle of radius 2 whose centre lies 2 units to its left; the band runs
// from radius 1.825 to 2.175 over +-40 degrees.
constexpr Vec2 kArcSize{1.6f, 3.0f};
constexpr float kArcCircle = 2.0f;
constexpr float kArcInner = 1.825f;
constexpr float kArcOuter = 2.175f;
constexpr float kArcHalfAngle = 40.0f;

// The arc's outline as one convex piece: six points along the outer edge, where the bird
// meets it, closed by the two inner ends.
std::vector<Vec2> ArcOutline() {
  std::vector<Vec2> points;
  for (int i = 0; i < 6; ++i) {
    const float a = (-kArcHalfAngle + 2 * kArcHalfAngle * static_cast<float>(i) / 5) * kDegToRad;
    points.push_back({kArcOuter * std::cos(a) - kArcCircle, kArcOuter * std::sin(a)});
  }
  for (float side : {1.0f, -1.0f}) {
    const float a = side * kArcHalfAngle * kDegToRad;
    points.push_back({kArcInner * std::cos(a) - kArcCircle, kArcInner * std::sin(a)});
  }
  return points;
}

void BuildFourCircle(GameObject& root) {
  auto* circle = root.AddComponent<FourCircle>();
  circle->radius = kFourCircleStartRadius;
  circle->speed = kFourCircleStartSpeed;
  for (int i = 0; i < kColorCount; ++i) {
    const float angle = 90.0f * static_cast<float>(i);
    const Vec2 at = RotateDegrees({kFourCircleStartRadius, 0}, angle);
    GameObject& element = AddChild(root, "Element" + std::to_string(i), {at.x, at.y, 0}, angle);
    AddPicture(element, "art/course/four_circle_arc.svg", kArcSize, kCourseBackSorting);
    element.AddComponent<PolygonCollider2D>(ArcOutline(), ColliderDef{.isTrigger = true});
    auto* collision = element.AddComponent<FourCircleCollision>();
    // Child 0: the burst of a hit; then the mark on the arc's middle.
    GameObject& pop = AddChild(element, "Pop");
    AddBurst(pop, "art/fx/spark.svg", 18, {1.5f, 3.2f}, {0.1f, 0.22f}, 0.5f, GetTheme().spark);
    pop.SetActive(false);
    collision->mark = AddMark(element, {}, kPartMarkSize, kCourseBackSorting, 1);
    circle->elements.push_back(&element);
  }
}

}  // namespace

Template FourCircleTemplate() { return Template("FourCircle", BuildFourCircle); }

}  // namespace plumora::game_scene
