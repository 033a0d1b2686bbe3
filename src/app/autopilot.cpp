#include "app/autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/autopilot_aim.h"
#include "app/autopilot_levels.h"
#include "course/deadly_rocks.h"
#include "platform/ads/ad_service.h"
#include "course/gl_projectile.h"
#include "course/ship_zone.h"
#include "platform/core/engine.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/screen.h"
#include "platform/script/input_actions.h"
#include "platform/script/script_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "run/bird_flight.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_tuning.h"

namespace plumora {

namespace {

using namespace game_tuning;

// A mine is passed this far above or below its middle (its 0.3 radius and the bird's).
constexpr float kMineDodge = 1.25f;
constexpr int kShipFinger = 7;

// How the ship flies, from the bird's own definitions: the held finger's push against the
// ship's gravity (planned a little short, rounded down to a tenth: a press pushes nothing
// in its first frame, while the touch has only begun), the speed limit, and the margin
// inside the view's edges.
struct ShipFlight {
  float rise = 0;
  float sink = 0;
  float speed = 0;
  float maxSpeed = bird_flight::kMaxVelocityY;
  float edge = 0;
};

float TenthBelow(float value) { return std::floor(value * 10) / 10; }

ShipFlight ShipOf(const PlayerController& bird) {
  const float sink = bird_flight::kShipGravityScale * -kGravity.y;
  return {.rise = TenthBelow(bird_flight::kShipThrust.y / kBirdMass - sink),
          .sink = TenthBelow(sink),
          .speed = bird.shipSpeed,
          .edge = -PlayerController::downPoint.y - bird_flight::kShipEdgeMargin};
}

bool Showing(const Ref<GameObject>& panel) {
  const GameObject* p = panel.Get();
  return p != nullptr && p->ActiveInHierarchy();
}

Vec2 ScreenCentre() { return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2}; }

// The revive button, clicked where a player would touch it.
const Button* ReviveButton(Engine& engine, AutopilotSightings& seen) {
  seen.buttons.clear();
  engine.FindObjectsOfType(seen.buttons);
  for (const Button* b : seen.buttons) {
    if (b->gameObject().Name() == "ReviveButtonPressed") return b;
  }
  return nullptr;
}

// The height the ship should hold: the open lane of the next gate, beside a mine in it.
std::optional<float> ShipMark(const Engine& engine, float x, float y, AutopilotSightings& seen) {
  std::optional<float> mark;
  seen.zones.ForEachActive(engine, [&](const ShipZone& zone) {
    for (const Ref<GameObject>& blockRef : zone.blocks) {
      const GameObject* block = blockRef.Get();
      if (block == nullptr || block->transform().Position().x + kShipGateX < x - 0.3f) continue;
      const Transform& t = block->transform();
      std::optional<float> lane;
      for (int i = 0; i < ShipZone::kLanes && i < t.ChildCount(); ++i) {
        if (!t.Child(i).gameObject().ActiveSelf()) lane = t.Position().y + kShipLaneOffset * static_cast<float>(i - 1);
      }
      if (!lane) continue;
      mark = *lane;
      for (int i = ShipZone::kLanes; i < ShipZone::kLanes + 2 && i < t.ChildCount(); ++i) {
        const GameObject& mine = t.Child(i).gameObject();
        const Vec3 m = mine.transform().Position();
        if (!mine.ActiveInHierarchy() || m.x < x - 0.6f || m.x > x + 5.0f || std::fabs(m.y - *lane) > 0.5f) continue;
        mark = m.y + (y >= m.y ? kMineDodge : -kMineDodge);
      }
      return true;
    }
    return false;
  });
  return mark;
}

// The rocks and mines in sight, and the grenades in flight or waiting in a launcher.
const std::vector<Hazard>& Hazards(const Engine& engine, float x, AutopilotSightings& seen) {
  std::vector<Hazard>& out = seen.hazards;
  out.clear();
  seen.rocks.ForEachActive(engine, [&](const DeadlyRocks& rock) {
    const Vec3 at = rock.transform().Position();
    const auto* circle = rock.gameObject().GetComponent<CircleCollider2D>();
    if (circle != nullptr && at.x >= x - 1 && at.x <= x + 7) {
      out.push_back({.at = {at.x, at.y}, .reach = circle->Radius() + kBirdRadius});
    }
    return false;
  });
  seen.grenades.ForEachActive(engine, [&](const GLProjectile& grenade) {
    const Vec3 at = grenade.transform().Position();
    const auto* circle = grenade.gameObject().GetComponent<CircleCollider2D>();
    if (circle != nullptr && at.x >= x - 4 && at.x <= x + 6) {
      const Vec2 velocity = grenade.launched ? grenade.transform().Right() * -grenade.speed : Vec2{};
      out.push_back({.at = {at.x, at.y}, .velocity = velocity, .reach = circle->Radius() + kBirdRadius});
    }
    return false;
  });
  return out;
}

// Push while the mark is beyond the distance the ship needs to stop.
bool ShipPush(const ShipFlight& ship, float y, float vy, float mark) {
  const float stopping = vy * std::fabs(vy) / (2 * (vy > 0 ? ship.sink : ship.rise));
  return mark - y - stopping > 0;
}

// How long the ship, steered to `mark` after one first frame with the finger down or up,
// flies before it touches a hazard; none within the look-ahead.
std::optional<float> ShipHit(const ShipFlight& ship, Vec2 at, float vy, float mark, bool firstPush,
                             const std::vector<Hazard>& hazards) {
  constexpr float kDt = 1.0f / 60;
  constexpr float kLookAhead = 1.0f;
  constexpr float kMargin = 0.1f;
  for (float t = 0; t < kLookAhead; t += kDt) {
    for (const Hazard& h : hazards) {
      const Vec2 d{at.x - (h.at.x + h.velocity.x * t), at.y - (h.at.y + h.velocity.y * t)};
      if (d.x * d.x + d.y * d.y < (h.reach + kMargin) * (h.reach + kMargin)) return t;
    }
    const bool push = t == 0 ? firstPush : ShipPush(ship, at.y, vy, mark);
    vy = std::clamp(vy + (push ? ship.rise : -ship.sink) * kDt, -ship.maxSpeed, ship.maxSpeed);
    at.y = std::clamp(at.y + vy * kDt, -ship.edge, ship.edge);
    at.x += ship.speed * kDt;
  }
  return std::nullopt;
}

}  // namespace

Autopilot::Autopilot(ScriptedInput& input) : input_(input) {
  // More than a screen ever holds, so the lists never grow in play.
  constexpr std::size_t kSightings = 64;
  seen_.buttons.reserve(kSightings);
  seen_.hazards.reserve(2 * kSightings);
}

void Autopilot::BeginFrame() {
  Engine& engine = Engine::Current();
  // A video covers the screen: the pilot watches it to its end and closes it, unless an
  // input script still has lines to play; the video's controls are then the script's, as
  // the menus around the run are.
  if (const AdService* ads = AdService::Current(); ads != nullptr && ads->IsShowing()) {
    const InputActions* actions = engine.GetModule<InputActions>();
    const bool scripted = actions != nullptr && actions->Script() != nullptr && !actions->Script()->Done();
    if (!scripted) ClickButton(engine, input_, seen_.buttons, "adCloseButton");
    return;
  }
  if (FlyLevel(engine, input_, seen_.buttons)) return;
  GameManager* gm = GameManager::instance.Get();
  GameObject* birdObject = engine.FindWithTag("Player");
  PlayerController* bird = birdObject != nullptr ? birdObject->GetComponent<PlayerController>() : nullptr;
  SpawnManager* spawner = SpawnManager::instance.Get();
  const bool ship = bird != nullptr && bird->IsInShipMode();
  if (holding_ && (gm == nullptr || gm->gamePaused || !ship)) {
    input_.Release(kShipFinger);
    holding_ = false;
  }
  if (gm == nullptr || bird == nullptr || spawner == nullptr) return;
  // The game-over panel ends the run this pilot plays: it leaves it for the player.
  if (Showing(gm->gameOverPanel)) return;
  if (Showing(gm->revivePanel)) {
    if (const Button* revive = ReviveButton(engine, seen_)) {
      if (const auto* rect = revive->gameObject().GetComponent<RectTransform>()) input_.Tap(rect->ScreenRect().Center());
    }
    return;
  }
  if (Showing(gm->continue_panel_revived)) {
    input_.Tap(ScreenCentre());
    return;
  }
  if (gm->gameOver || gm->gamePaused) return;

  const Vec3 at = bird->transform().Position();
  const Rigidbody2D* body = bird->_rb.Get();
  const float vy = body != nullptr ? body->Velocity().y : 0;
  if (ship) {
    const std::optional<float> mark = ShipMark(engine, at.x, at.y, seen_);
    if (!mark) return;
    const ShipFlight flight = ShipOf(*bird);
    bool push = ShipPush(flight, at.y, vy, *mark);
    // Steering that runs into a mine or a rock turns round when the other way keeps clear
    // longer.
    const std::vector<Hazard>& hazards = Hazards(engine, at.x, seen_);
    const auto hit = ShipHit(flight, {at.x, at.y}, vy, *mark, push, hazards);
    if (hit) {
      const auto other = ShipHit(flight, {at.x, at.y}, vy, *mark, !push, hazards);
      if (!other || *other > *hit) push = !push;
    }
    if (push && !holding_) input_.Press(kShipFinger, ScreenCentre());
    if (!push && holding_) input_.Release(kShipFinger);
    holding_ = push;
    return;
  }
  const BirdState state{
      .x = at.x, .y = at.y, .vy = vy, .speed = bird->move ? bird->GetMovementSpeed() : 0, .flap = bird->jumpValue};
  const Aim aim = AimAhead(*bird, state, *spawner).value_or(Aim{});
  const bool tap = AvoidHazards(state, ShouldTap(state, aim), Hazards(engine, at.x, seen_));
  if (tap) input_.Tap(ScreenCentre());
}

}  // namespace plumora
