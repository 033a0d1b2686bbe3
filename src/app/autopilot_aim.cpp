#include "app/autopilot_aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "course/color_line.h"
#include "course/four_circle.h"
#include "course/four_circle_collision.h"
#include "course/four_color_line.h"
#include "course/four_color_line_collision.h"
#include "course/ring.h"
#include "course/slide_ring.h"
#include "platform/core/game_object.h"
#include "run/bird_flight.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_tuning.h"

namespace plumora {

namespace {

using namespace game_tuning;

constexpr float kGravity = 9.81f * kBirdGravityScale;
// A tap queued at a frame's start is read by that frame's update and carried out by the
// next physics step, one to two frames later as the fixed steps fall: a flap is planned
// to work at both ends.
constexpr float kTapDelayMin = 0.0f;
constexpr float kTapDelayMax = 0.02f;
// The bird falls no faster than its own limit.
constexpr float kMaxFall = bird_flight::kMaxVelocityY;
constexpr float kFrame = 1.0f / 60;
constexpr float kStep = 1.0f / 120;
// Within this time of a crossing the pilot plans its last flap; before it, it hovers.
constexpr float kPlanWindow = 1.1f;
// A hovering bird taps this far below its mark: a flap lifts it 1.2 units, so it swings
// evenly about the mark.
constexpr float kHalfFlap = 0.6f;
// Above a ring the bird hovers this high: low enough that it still comes down through
// the hole in time when it flies slowly.
constexpr float kAboveRing = 0.75f;
// The bird flying over the view's top edge comes back in at the bottom: a hovering bird
// keeps its highest point (a flap lifts it 1.2 above the tap) a bird's width under it.
constexpr float kHighestMark = 3.5f;
constexpr float kCeiling = 4.4f;
// The lowest mark keeps the bird's swing clear of the bottom bars.
constexpr float kLowestMark = -3.0f;
// A glide is followed this far ahead only: further off the obstacle is out of reach anyway.
constexpr float kGlideLookAhead = 2.5f;
// A pass counts once the bird has left the ring's trigger below its plane: the easy
// ring's trigger reaches 0.25 below it, plus the bird's radius.
constexpr float kRingExitDepth = 0.25f + kBirdRadius + 0.05f;
// The ring's width at which its rims stand kRingRimOffset from its middle.
constexpr float kRingDrawnWidth = 0.2f;

// Height after falling for t from height y at vertical speed v: the bird never falls
// faster than kMaxFall.
float Fall(float y, float v, float t) {
  const float tMax = (v + kMaxFall) / kGravity;
  if (t <= tMax) return y + v * t - 0.5f * kGravity * t * t;
  return y + v * tMax - 0.5f * kGravity * tMax * tMax - kMaxFall * (t - tMax);
}

// Height at time t after now, with one flap at `tapAt` (none if negative).
float HeightAt(const BirdState& s, float tapAt, float t) {
  if (tapAt < 0 || t <= tapAt) return Fall(s.y, s.vy, t);
  return Fall(Fall(s.y, s.vy, tapAt), s.flap, t - tapAt);
}

// Up to two flaps from now: the first at `first`, the second at `second` (none if negative).
struct Flaps {
  float first = -1;
  float second = -1;
};

float HeightAt(const BirdState& s, Flaps f, float t) {
  if (f.second < 0 || t <= f.second) return HeightAt(s, f.first, t);
  return Fall(HeightAt(s, f.first, f.second), s.flap, t - f.second);
}

// The bird leaving the view at the top or the bottom comes back at the other edge and arms
// the border bars: a flight that strays past these heights before `until` is out.
constexpr float kFloor = -kCeiling;

bool LeavesView(const BirdState& s, Flaps f, float until) {
  const auto strays = [](float y0, float v0, float span) {
    // Between flaps the bird rises to its top and falls: its lowest point is an end.
    const float end = Fall(y0, v0, span);
    const float top = v0 > 0 && v0 / kGravity < span ? y0 + v0 * v0 / (2 * kGravity) : std::max(y0, end);
    return top > kCeiling || end < kFloor;
  };
  if (f.first < 0 || f.first >= until) return strays(s.y, s.vy, until);
  if (strays(s.y, s.vy, f.first)) return true;
  const float y1 = HeightAt(s, f.first, f.first);
  if (f.second < 0 || f.second >= until) return strays(y1, s.flap, until - f.first);
  if (strays(y1, s.flap, f.second - f.first)) return true;
  return strays(HeightAt(s, f, f.second), s.flap, until - f.second);
}

// A gliding line turns back at its limits.
float GlideAt(const Aim& aim, float t) {
  float y = aim.y + aim.targetSpeed * t;
  for (int i = 0; i < 4 && (y > aim.maxY || y < aim.minY); ++i) y = y > aim.maxY ? 2 * aim.maxY - y : 2 * aim.minY - y;
  return y;
}

float PointCost(const BirdState& s, const Aim& aim, Flaps f, float tCross) {
  const float half = aim.halfWidth / s.speed;
  float worst = 0;
  for (int i = 0; i <= 4; ++i) {
    const float t = std::max(0.0f, tCross - half + half * 0.5f * static_cast<float>(i));
    const float target = GlideAt(aim, t);
    worst = std::max(worst, std::fabs(HeightAt(s, f, t) - target));
  }
  float out = LeavesView(s, f, tCross + half) ? 5.0f : 0.0f;
  for (float t = 0; aim.keepOut > 0 && t < tCross - half; t += 2 * kFrame) {
    const float dx = s.x + s.speed * t - aim.keepOutFrom.x;
    const float dy = HeightAt(s, f, t) - aim.keepOutFrom.y;
    if (dx * dx + dy * dy < aim.keepOut * aim.keepOut) {
      out = 5;
      break;
    }
  }
  return worst + 10 * std::max(0.0f, worst - aim.tolerance) + out;
}

float DropCost(const BirdState& s, const Aim& aim, float tapAt, float tCross) {
  // The rims sit at the hoop's ends, on the (tilted) plane through the ring's middle.
  const float cx = *aim.crossX;
  const auto plane = [&aim, cx](float x) { return aim.y + aim.slope * (x - cx); };
  const float rimDx = aim.halfWidth / std::sqrt(1 + aim.slope * aim.slope);
  const Vec2 rims[2] = {{cx - rimDx, plane(cx - rimDx)}, {cx + rimDx, plane(cx + rimDx)}};
  constexpr float kRimTouch = kRingRimRadius + kBirdRadius + 0.06f;
  float penalty = 0;
  float prevSide = s.y - plane(s.x);
  std::optional<float> crossedAt;
  for (float t = kStep; t < tCross + 1.5f; t += kStep) {
    const float y = HeightAt(s, tapAt, t);
    const float x = s.x + s.speed * t;
    for (const Vec2& rim : rims) {
      if ((x - rim.x) * (x - rim.x) + (y - rim.y) * (y - rim.y) < kRimTouch * kRimTouch) penalty = 5;
    }
    if (y > kCeiling) penalty = 5;
    const float side = y - plane(x);
    if (prevSide >= 0 && side < 0) crossedAt = x;
    // A flap inside the ring lifts the bird back out over the top: that pass never counts.
    if (crossedAt && side > 0) crossedAt.reset();
    if (crossedAt && side < -kRingExitDepth) {
      const float miss = std::fabs(*crossedAt - cx);
      return miss + 10 * std::max(0.0f, miss - aim.tolerance) + penalty;
    }
    prevSide = side;
  }
  return 20 + penalty;
}

Aim RingAim(const Ring& ring) {
  return RingAimAt(ring.transform().Position(), ring.transform().LocalScale().x, ring.transform().Rotation());
}

// A four-circle's arcs reach 0.175 beyond its radius and span 40 degrees each side of
// their middle; the bird aims for one within 25 degrees of its middle, on the near half of
// the ring no further than 65 degrees from its leftmost point.
constexpr float kArcOuterExtra = 0.175f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kArcSafe = 25 * kDegToRad;
constexpr float kNearHalf = 65 * kDegToRad;
// A bird this close to a circle and this far above or below its centre is flying round it.
constexpr float kCommitAhead = 1.0f;
constexpr float kCommitHeight = 1.0f;
// Coming onto an arc from above or below, a bird falling short of it misses it and one
// going further meets it sooner: it aims this far into the arc.
constexpr float kArcBite = 0.1f;

std::optional<Aim> CircleAim(const FourCircle& circle, const PlayerController& bird, const BirdState& s) {
  const GameObject* mine = nullptr;
  for (const Ref<GameObject>& e : circle.elements) {
    const GameObject* element = e.Get();
    if (element == nullptr) continue;
    if (const auto* c = element->GetComponent<FourCircleCollision>(); c != nullptr && c->currentColorState == bird.currentColorState) {
      mine = element;
    }
  }
  if (mine == nullptr) return std::nullopt;
  const Vec3 centre = circle.centerPoint;
  const Vec3 at = mine->transform().Position();
  const float reach = circle.radius + circle.xRadiusOffset;
  const float omega = circle.speed * kDegToRad;
  const float a0 = std::atan2(at.y - centre.y, at.x - centre.x);
  // The bird touches the ring where its centre is a bird's radius off the arcs' outer
  // edge. Find the point on the near half where the bird's own arc is when the bird gets
  // there: the arcs cover all but thin gaps, so whatever the bird touches first there is
  // the arc that holds that point.
  const float touch = reach + kArcOuterExtra + kBirdRadius;
  float theta = kPi;
  float t = 0;
  for (int i = 0; i < 6; ++i) {
    t = s.speed > 0 ? std::max(0.0f, (centre.x + touch * std::cos(theta) - s.x) / s.speed) : 0.0f;
    theta = std::remainder(a0 + omega * t, 2 * kPi);
    if (theta < 0) theta += 2 * kPi;
    theta = std::clamp(theta, kPi - kNearHalf, kPi + kNearHalf);
  }
  const float off = std::fabs(std::remainder(a0 + omega * t - theta, 2 * kPi));
  if (off < kArcSafe) {
    return Aim{.y = centre.y + touch * std::sin(theta), .crossX = centre.x + touch * std::cos(theta), .tolerance = 0.3f,
               .halfWidth = 0.1f, .keepOutFrom = {centre.x, centre.y}, .keepOut = touch};
  }
  // An arc on the top, the bottom or the far side: fly over or under the circle and come
  // down (or up) onto the arc where it faces the bird's side. The side is the arc's when
  // the bird is above the centre; once the bird is beside the circle above or below it, it
  // keeps to that side, as turning over would take it through the circle.
  const float around = reach + 0.9f;
  const bool beside = s.x > centre.x - touch - kCommitAhead && std::fabs(s.y - centre.y) > kCommitHeight;
  float side = s.y > centre.y ? 1.0f : -1.0f;
  if (!beside) {
    const float tCentre = s.speed > 0 ? std::max(0.0f, (centre.x - s.x) / s.speed) : 0.0f;
    side = std::sin(a0 + omega * tCentre) >= 0 ? 1.0f : -1.0f;
  }
  const float facing = side * kPi / 2;
  float phi = facing;
  for (int i = 0; i < 6; ++i) {
    t = s.speed > 0 ? std::max(0.0f, (centre.x + touch * std::cos(phi) - s.x) / s.speed) : 0.0f;
    const float middle = a0 + omega * t;
    phi = middle + std::clamp(std::remainder(facing - middle, 2 * kPi), -kArcSafe, kArcSafe);
  }
  if (t > kPlanWindow) return Aim{.y = centre.y + side * around, .roundCircle = true};
  const float meet = touch - kArcBite;
  return Aim{.y = centre.y + meet * std::sin(phi), .crossX = centre.x + meet * std::cos(phi), .tolerance = 0.3f,
             .halfWidth = 0.1f, .keepOutFrom = {centre.x, centre.y}, .keepOut = touch, .roundCircle = true};
}

}  // namespace

Aim RingAimAt(Vec3 at, float width, float rotation) {
  // The rims' distance from the middle grows with the ring's width.
  const float rimReach = kRingRimOffset / kRingDrawnWidth * width;
  const float slope = std::tan(rotation * kDegToRad);
  const float halfOpening = rimReach / std::sqrt(1 + slope * slope) - kRingRimRadius - kBirdRadius;
  return {.y = at.y,
          .crossX = at.x,
          .tolerance = std::max(0.08f, halfOpening - 0.1f),
          .halfWidth = rimReach,
          .slope = slope,
          .dropThrough = true};
}

std::optional<Aim> AimAhead(const PlayerController& bird, const BirdState& state, SpawnManager& spawner) {
  GameObject* next = spawner.lastDequeuedObject.Get();
  if (next == nullptr || !next->ActiveSelf()) return std::nullopt;
  if (const auto* top = next->GetComponent<Ring>()) {
    const Ring* ring = top->currentColorState == bird.currentColorState ? top : top->brotherRing.Get();
    if (ring == nullptr) return std::nullopt;
    return RingAim(*ring);
  }
  if (const auto* line = next->GetComponent<ColorLine>()) {
    const float speed = line->_duration > 0 ? (line->_targetPoint - line->_startPoint) / line->_duration : 0;
    const float gap = kColorLineGapUnits * line->transform().LocalScale().y;
    return Aim{.y = line->transform().Position().y,
               .crossX = line->transform().Position().x,
               .tolerance = std::max(0.1f, gap / 2 - kBirdRadius - 0.1f),
               .halfWidth = kColorLineWidth / 2 + kBirdRadius,
               .targetSpeed = line->_moving ? speed : 0,
               .minY = line->_minPoint,
               .maxY = line->_maxPoint};
  }
  if (const auto* wall = next->GetComponent<FourColorLine>()) {
    const float spacing = wall->colorObjects.size() > 1
                              ? std::fabs(wall->colorObjects[0]->transform().Position().y - wall->colorObjects[1]->transform().Position().y)
                              : 1.0f;
    for (const Ref<GameObject>& part : wall->colorObjects) {
      const auto* c = part->GetComponent<FourColorLineCollision>();
      if (c != nullptr && c->currentColorState == bird.currentColorState) {
        return Aim{.y = part->transform().Position().y,
                   .crossX = wall->transform().Position().x,
                   .tolerance = std::max(0.1f, spacing / 2 - kBirdRadius - 0.1f),
                   .halfWidth = 0.2f + kBirdRadius};
      }
    }
    return std::nullopt;
  }
  if (const auto* circle = next->GetComponent<FourCircle>()) return CircleAim(*circle, bird, state);
  if (next->GetComponent<SlideRing>() != nullptr) {
    const Vec3 at = next->transform().Position();
    return Aim{.y = at.y, .crossX = at.x + kSlideEntryX, .tolerance = kSlideOpening / 2 - kBirdRadius - 0.1f, .halfWidth = 0.1f};
  }
  return std::nullopt;
}

bool ShouldTap(const BirdState& s, const Aim& aim) {
  const auto hover = [&s](float mark) { return s.y < std::clamp(mark, kLowestMark, kHighestMark) - kHalfFlap && s.vy < 0; };
  if (!aim.crossX || s.speed <= 0) return hover(aim.y);
  const float tCross = (*aim.crossX - s.x) / s.speed;
  if (aim.dropThrough) {
    // Past the ring's middle, or below its plane inside the hole, the bird is falling
    // through it: let it.
    const float side = s.y - aim.y - aim.slope * (s.x - *aim.crossX);
    const bool inHole = std::fabs(s.x - *aim.crossX) < aim.halfWidth && side < 0 && side > -kRingExitDepth;
    if (tCross <= 0 || inHole) return s.y < aim.y - 1.5f && hover(aim.y - 1.0f);
    if (tCross > kPlanWindow) return hover(aim.y + kAboveRing);
  } else {
    if (tCross < -aim.halfWidth / s.speed) return hover(aim.y);
    if (tCross > kPlanWindow) return hover(GlideAt(aim, std::min(tCross, kGlideLookAhead)));
  }
  // The best single flap from now to the crossing, or none at all: tap only if it is now.
  const float tPlan = std::max(0.0f, tCross);
  const auto cost = [&](Flaps f) {
    return aim.dropThrough ? DropCost(s, aim, f.first, tPlan) : PointCost(s, aim, f, tPlan);
  };
  // Both ends of the tap's delay must work.
  const auto delayed = [&cost](float first, float second) {
    const auto at = [](float tap, float delay) { return tap < 0 ? tap : tap + delay; };
    return std::max(cost({at(first, kTapDelayMin), at(second, kTapDelayMin)}), cost({at(first, kTapDelayMax), at(second, kTapDelayMax)}));
  };
  const int frames = static_cast<int>(std::ceil(tPlan / kFrame));
  float best = cost({});
  bool tapNow = false;
  for (int k = 0; k < frames; ++k) {
    const float c = delayed(static_cast<float>(k) * kFrame, -1);
    if (c < best - 1e-4f) {
      best = c;
      tapNow = k == 0;
    }
  }
  // One flap falls short of a far mark: two may reach it.
  if (!aim.dropThrough && best > aim.tolerance) {
    for (int k1 = 0; k1 < frames; ++k1) {
      for (int k2 = k1 + 1; k2 < frames; ++k2) {
        const float c = delayed(static_cast<float>(k1) * kFrame, static_cast<float>(k2) * kFrame);
        if (c < best - 1e-4f) {
          best = c;
          tapNow = k1 == 0;
        }
      }
    }
  }
  // No single flap makes it: keep flying at the mark and try again next frame.
  if (best >= 5 && aim.dropThrough) return hover(aim.y + kAboveRing);
  return tapNow;
}

namespace {

// Hazards are checked this far ahead: long enough to see a flap's whole rise, short enough
// that a later flap still has a say.
constexpr float kHazardHorizon = 0.6f;
constexpr float kHazardMargin = 0.08f;

// The first time within the horizon the bird touches a hazard; none if it never does.
std::optional<float> FirstHit(const BirdState& s, float tapAt, const std::vector<Hazard>& hazards, float horizon) {
  for (float t = 0; t < horizon; t += kStep) {
    const float x = s.x + s.speed * t;
    const float y = HeightAt(s, tapAt, t);
    for (const Hazard& h : hazards) {
      const float dx = x - (h.at.x + h.velocity.x * t);
      const float dy = y - (h.at.y + h.velocity.y * t);
      const float reach = h.reach + kHazardMargin;
      if (dx * dx + dy * dy < reach * reach) return t;
    }
  }
  return std::nullopt;
}

}  // namespace

bool AvoidHazards(const BirdState& s, bool tap, const std::vector<Hazard>& hazards) {
  if (hazards.empty() || s.speed <= 0) return tap;
  const auto tapHit = [&] {
    const auto early = FirstHit(s, kTapDelayMin, hazards, kHazardHorizon);
    const auto late = FirstHit(s, kTapDelayMax, hazards, kHazardHorizon);
    return early.has_value() || late.has_value();
  };
  // Without a flap the bird has until the hit to flap later: only a near hit calls for one now.
  const auto fallHit = FirstHit(s, -1, hazards, kHazardHorizon);
  if (tap) return !(tapHit() && !fallHit);
  return fallHit && *fallHit < 0.3f && !tapHit();
}

}  // namespace plumora
