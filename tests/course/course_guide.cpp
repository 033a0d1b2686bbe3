#include "course_guide.h"

#include <algorithm>
#include <optional>

#include "app/autopilot_aim.h"
#include "course/four_circle.h"
#include "course/four_circle_collision.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {

namespace {

// The steady climb and fall, units per frame of 0.02 s.
constexpr float kGuideStep = 0.16f;
// A ring is passed falling: the bird waits this far above its plane and comes down through
// the middle of the hole over this length of x either side of it.
constexpr float kAboveRing = 1.0f;
constexpr float kRingApproach = 0.5f;
// How close to a four-circle's rim the bird is put onto its arc, and how far outside it.
constexpr float kArcReach = 1.2f;
constexpr float kOutsideArc = 0.4f;

}  // namespace

CourseGuide::CourseGuide(PlayerController& bird, SpawnManager& spawner)
    : bird_(bird), body_(*bird.gameObject().GetComponent<Rigidbody2D>()), spawner_(spawner) {}

void CourseGuide::Step() {
  // The slide ring's tube carries the bird through itself.
  if (bird_.enteredVacuum) return;
  GameObject* next = spawner_.lastDequeuedObject.Get();
  const Vec3 at = bird_.transform().Position();
  if (GameObject* circle = circle_.Get(); circle != nullptr && circle->ActiveSelf() && circle != next) {
    MoveTowards(at.y);
    return;
  }
  circle_.Reset();
  const BirdState state{
      .x = at.x, .y = at.y, .vy = body_.Velocity().y, .speed = bird_.GetMovementSpeed(), .flap = bird_.jumpValue};
  const Aim aim = AimAhead(bird_, state, spawner_).value_or(Aim{});
  if (FourCircle* circle = next != nullptr && next->ActiveSelf() ? next->GetComponent<FourCircle>() : nullptr) {
    circle_ = next;
    // An arc coming round the near side is met head on; one on the far side a tapping
    // bird reaches by flying round the circle, which height alone cannot do.
    if ((!aim.crossX || aim.roundCircle) && PutOntoArc(*circle)) return;
  }
  MoveTowards(Target(aim, at.x));
}

float CourseGuide::Target(const Aim& aim, float x) {
  if (!aim.dropThrough || !aim.crossX) return aim.y;
  const float dx = x - *aim.crossX;
  const float plane = aim.y + aim.slope * dx;
  const float down = std::clamp((dx + kRingApproach) / (2 * kRingApproach), 0.0f, 1.0f);
  return plane + kAboveRing - 2 * kAboveRing * down;
}

bool CourseGuide::PutOntoArc(FourCircle& circle) {
  const Vec3 centre = circle.centerPoint;
  if (bird_.transform().Position().x < centre.x - circle.radius - circle.xRadiusOffset - kArcReach) return false;
  for (const Ref<GameObject>& element : circle.elements) {
    if (element->GetComponent<FourCircleCollision>()->currentColorState != bird_.currentColorState) continue;
    const Vec3 at = element->transform().Position();
    const Vec2 outward = Vec2{at.x - centre.x, at.y - centre.y}.Normalized();
    bird_.transform().SetPosition({at.x + outward.x * kOutsideArc, at.y + outward.y * kOutsideArc, 0});
    body_.SetVelocity({0, 0});
    return true;
  }
  return false;
}

void CourseGuide::MoveTowards(float y) {
  Vec3 p = bird_.transform().Position();
  p.y += std::clamp(y - p.y, -kGuideStep, kGuideStep);
  bird_.transform().SetPosition(p);
  body_.SetVelocity({body_.Velocity().x, 0});
}

}  // namespace plumora::test
