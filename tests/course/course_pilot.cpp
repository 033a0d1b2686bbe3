#include "course_pilot.h"

#include <algorithm>
#include <cmath>

#include "course/color_line.h"
#include "course/four_circle.h"
#include "course/four_circle_collision.h"
#include "course/four_color_line.h"
#include "course/four_color_line_collision.h"
#include "course/ring.h"
#include "course/slide_ring.h"
#include "platform/core/game_object.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/screen.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {

namespace {

// The bird's own motion, from the run's tuning.
constexpr float kGravity = 9.81f * game_tuning::kBirdGravityScale;
constexpr float kFlap = game_tuning::kJumpValue;
// A tap is carried out by the physics step of the frame after the one that reads it.
constexpr float kTapDelay = 0.04f;
// Within this time of a crossing the pilot times its flaps; before it, it hovers.
constexpr float kTimingWindow = 0.6f;
// Where the bird waits above a ring before it drops through it, and the slope of its path
// down through the hole (height per unit of x).
constexpr float kAboveRing = 1.0f;
constexpr float kRingDescent = 1.3f;
constexpr float kRingSpan = 0.9f;
// A hovering bird stays below this, clear of the top edge where it would wrap round.
constexpr float kHoverCeiling = 3.8f;
// A flap lifts the bird 1.2 units: hovering taps this far below the target.
constexpr float kHalfFlap = 0.6f;
// How much better a later flap must aim to be worth the wait.
constexpr float kGoodEnough = 0.1f;
// The guide's steady climb and fall, units per frame of 0.02 s.
constexpr float kGuideStep = 0.16f;

float Predict(float y, float vy, float t) { return y + vy * t - 0.5f * kGravity * t * t; }

}  // namespace

CoursePilot::CoursePilot(Mode mode, PlayerController& bird, ScriptedInput& input, SpawnManager& spawner)
    : mode_(mode), bird_(bird), body_(*bird.gameObject().GetComponent<Rigidbody2D>()), input_(input), spawner_(spawner) {}

void CoursePilot::Step() {
  const float x = bird_.transform().Position().x;
  if (GameObject* held = heldBy_.Get(); held != nullptr && held->ActiveSelf()) {
    Guide(heldY_);
    return;
  }
  heldBy_.Reset();
  const Aim aim = AimFor(x);
  if (heldBy_) return;  // the circle put the bird where it had to be
  if (mode_ == Mode::Tap) {
    Tap(aim, x);
  } else {
    Guide(aim.y);
  }
}

CoursePilot::Aim CoursePilot::AimFor(float x) {
  GameObject* next = spawner_.lastDequeuedObject.Get();
  if (next == nullptr || !next->ActiveSelf()) return {};
  if (bird_.enteredVacuum) return {bird_.vacuumHeight, {}};
  if (auto* top = next->GetComponent<Ring>()) {
    Ring* ring = top->currentColorState == bird_.currentColorState ? top : top->brotherRing.Get();
    return ring != nullptr ? RingAim(*ring, x) : Aim{};
  }
  if (auto* line = next->GetComponent<ColorLine>()) {
    // The gap glides on while the bird comes: aim where it will be.
    const float speed = line->_duration > 0 ? (line->_targetPoint - line->_startPoint) / line->_duration : 0;
    const float inside = 0.5f * game_tuning::kColorLineWidth + game_tuning::kBirdRadius;
    return {line->transform().Position().y, line->transform().Position().x, inside, inside, speed, line->_minPoint,
            line->_maxPoint};
  }
  if (auto* wall = next->GetComponent<FourColorLine>()) {
    for (const Ref<GameObject>& part : wall->colorObjects) {
      if (part->GetComponent<FourColorLineCollision>()->currentColorState == bird_.currentColorState) {
        return {part->transform().Position().y, wall->transform().Position().x, 0.5f, 0.5f};
      }
    }
  }
  if (auto* circle = next->GetComponent<FourCircle>()) return CircleAim(*circle, x);
  if (next->GetComponent<SlideRing>() != nullptr) {
    const Vec3 at = next->transform().Position();
    return {at.y, at.x + game_tuning::kSlideEntryX};
  }
  return {};
}

CoursePilot::Aim CoursePilot::RingAim(Ring& ring, float x) {
  const Vec3 at = ring.transform().Position();
  const float dx = x - at.x;
  if (mode_ == Mode::Guide) {
    // Wait above the ring, then come down through the middle of its hole.
    if (dx < -0.5f) return {at.y + kAboveRing, {}};
    if (dx > 0.5f) return {at.y - kAboveRing, {}};
    return {at.y + kAboveRing - 2 * kAboveRing * (dx + 0.5f), {}};
  }
  // Through the middle of the hole on a steep path that clears the rim's ends: down from
  // above, as a hard ring wants, or, for an easy ring high up, up from below, away from
  // the top edge where the bird would wrap round.
  const float way = ring.isHard || at.y < 1.5f ? -1.0f : 1.0f;
  if (dx > kRingSpan) return {at.y + way * kAboveRing, {}};
  const float climb = way * kRingDescent;
  return {at.y + climb * dx, at.x, kRingSpan, kRingSpan, climb * bird_.GetMovementSpeed()};
}

CoursePilot::Aim CoursePilot::CircleAim(FourCircle& circle, float x) {
  GameObject* mine = nullptr;
  for (const Ref<GameObject>& e : circle.elements) {
    if (e->GetComponent<FourCircleCollision>()->currentColorState == bird_.currentColorState) mine = e.Get();
  }
  if (mine == nullptr) return {};
  const Vec3 centre = circle.transform().Position();
  const Vec3 at = mine->transform().Position();
  const float reach = circle.radius + circle.xRadiusOffset;
  if (mode_ == Mode::Guide) {
    // Scripted: once close, put the bird right onto its element from outside the circle,
    // where moving on takes it clear of the other elements.
    if (x < centre.x - reach - 1.2f) return {};
    const Vec2 outward = Vec2{at.x - centre.x, at.y - centre.y}.Normalized();
    const Vec3 onto{at.x + outward.x * 0.4f, at.y + outward.y * 0.4f, 0};
    bird_.transform().SetPosition(onto);
    body_.SetVelocity({0, 0});
    heldBy_ = &circle.gameObject();
    heldY_ = onto.y;
    return {onto.y, {}};
  }
  // Tapping: meet an element on the near side head on; for one on the far side go over or
  // under the circle and drop or rise onto it.
  if (at.x < centre.x - reach * 0.3f) return {at.y, at.x - 0.3f};
  const float around = reach + 0.9f;
  if (x < at.x - 0.15f) return {at.y >= centre.y ? around : -around, {}};
  return {at.y, {}};
}

float CoursePilot::Aim::At(float t) const {
  const float raw = y + drift * t;
  if (raw < low) return low + (low - raw);
  if (raw > high) return high - (raw - high);
  return raw;
}

float CoursePilot::Miss(const Aim& aim, float x, float y, float vy, float flapAt) const {
  const float speed = bird_.GetMovementSpeed();
  float worst = 0;
  for (float offset : {-aim.before, 0.0f, aim.after}) {
    const float t = (*aim.crossX + offset - x) / speed;
    if (t < 0) continue;
    const bool flapped = flapAt >= 0 && t >= flapAt;
    const float at = flapped ? Predict(Predict(y, vy, flapAt), kFlap, t - flapAt) : Predict(y, vy, t);
    worst = std::max(worst, std::fabs(at - aim.At(t)));
  }
  return worst;
}

void CoursePilot::Tap(const Aim& aim, float x) {
  const float y = bird_.transform().Position().y;
  const float vy = body_.Velocity().y;
  bool tap = false;
  const float t = aim.crossX ? (*aim.crossX - aim.before - x) / bird_.GetMovementSpeed() : kTimingWindow + 1;
  if (aim.crossX && t <= kTimingWindow && x < *aim.crossX + aim.after) {
    // Flap now only if that keeps the bird nearer its mark through the crossing.
    // Of all the single flaps still to come (or none), flap now only if the best is now.
    const float now = Miss(aim, x, y, vy, kTapDelay);
    float best = Miss(aim, x, y, vy, -1);
    const float last = (*aim.crossX + aim.after - x) / bird_.GetMovementSpeed();
    for (float later = kTapDelay + 0.02f; later < last; later += 0.02f) best = std::min(best, Miss(aim, x, y, vy, later));
    // A flap put off for a hair better aim is put off again next frame: near enough is now.
    tap = now < best + kGoodEnough;
  } else {
    const float mark = std::min(aim.crossX ? aim.At(std::max(0.0f, t)) : aim.y, kHoverCeiling);
    tap = y < mark - kHalfFlap && vy < 0;
  }
  if (tap) input_.Tap({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});
}

void CoursePilot::Guide(float target) {
  Vec3 p = bird_.transform().Position();
  p.y += std::clamp(target - p.y, -kGuideStep, kGuideStep);
  bird_.transform().SetPosition(p);
  body_.SetVelocity({body_.Velocity().x, 0});
}

}  // namespace plumora::test
