/*
 * Each FlyLevel call reads the level's singletons, works out whether the frame is over, waiting on
 * a revive or pause, or in flight, and queues at most one tap on the scripted input. In flight it
 * packs the bird's position, speeds and jump value into a BirdState, predicts where the matching
 * ring will stand when the bird gets there, and lets ShouldTap decide. Nothing is remembered
 * between frames here: every decision comes from the scene as it stands.
 */
#include "app/autopilot_levels.h"

#include <cmath>
#include <string_view>

#include "app/autopilot_aim.h"
#include "common/scene_refs.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "levels/levels_ring.h"
#include "platform/core/engine.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace plumora {

namespace {

Vec2 ScreenCentre() { return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2}; }

// Where a ring will stand `t` seconds from now: a moving ring glides to and fro, one leg
// every moveDuration.
Vec3 RingAt(const Levels_Ring& ring, float t) {
  const Vec3 now = ring.transform().Position();
  // A ring without a positive moveDuration is treated as still, which also keeps the divisions
  // below away from zero.
  if (!ring.movesOnAxis || ring.moveDuration <= 0) return now;
  const float u = ring.moveJourney + t;
  const float legs = std::floor(u / ring.moveDuration);
  const float share = (u - legs * ring.moveDuration) / ring.moveDuration;
  // Even legs run from startPoint to endPoint, odd ones back. With moveDuration 2, moveJourney 1.5
  // and t 1.5, u is 3, legs 1 and share 0.5: halfway on the way back.
  const bool back = static_cast<long long>(legs) % 2 == 1;
  const Vec2 from = back ? ring.endPoint : ring.startPoint;
  const Vec2 to = back ? ring.startPoint : ring.endPoint;
  const Vec2 at = from + (to - from) * share;
  return {at.x, at.y, now.z};
}

// The ring the bird flies for: the walk's last painted entry, or its brother, whichever
// wears the bird's colour.
const Levels_Ring* Target(const Levels_ColorManager& walk, const LevelsPlayer& bird) {
  // An elemIndex of 0 gives -1 here, so the range check also covers a walk that has not painted
  // yet.
  const int index = walk.elemIndex - 1;
  if (index < 0 || index >= static_cast<int>(walk.linearListOfGameElements.size())) return nullptr;
  const GameObject* entry = walk.linearListOfGameElements[static_cast<std::size_t>(index)].Get();
  const auto* ring = entry != nullptr ? entry->GetComponent<Levels_Ring>() : nullptr;
  if (ring == nullptr || ring->gotPoint) return nullptr;
  if (ring->currentColorState != bird.currentColorState) ring = ring->brotherRing.Get();
  return ring != nullptr && ring->currentColorState == bird.currentColorState ? ring : nullptr;
}

}  // namespace

void ClickButton(Engine& engine, ScriptedInput& input, std::vector<Button*>& buttons, std::string_view name) {
  buttons.clear();
  engine.FindObjectsOfType(buttons);
  for (const Button* b : buttons) {
    if (b->gameObject().Name() != name) continue;
    if (const auto* rect = b->gameObject().GetComponent<RectTransform>()) input.Tap(rect->ScreenRect().Center());
    return;
  }
}

bool FlyLevel(Engine& engine, ScriptedInput& input, std::vector<Button*>& buttons) {
  Levels_GameManager* gm = Levels_GameManager::instance.Get();
  if (gm == nullptr) return false;
  const Levels_FinishLine* finish = Levels_FinishLine::instance.Get();
  if (IsShown(gm->gameOverPanel) || (finish != nullptr && finish->levelCompleted)) return true;
  // The revive offer and the pause panel come before the gameOver and gamePaused test further
  // down, because that test returns without a tap and would leave a panel standing.
  if (const Slider* offer = gm->reviveSlider.Get(); offer != nullptr && offer->gameObject().ActiveInHierarchy()) {
    ClickButton(engine, input, buttons, "ReviveButtonPressed");
    return true;
  }
  if (IsShown(gm->pause_Panel)) {
    ClickButton(engine, input, buttons, "PauseGame");
    return true;
  }
  const LevelsPlayer* bird = gm->_plLevel.Get();
  const Levels_ColorManager* walk = Levels_ColorManager::instance.Get();
  if (gm->gameOver || gm->gamePaused || bird == nullptr || walk == nullptr) return true;

  const Vec3 at = bird->transform().Position();
  const Rigidbody2D* body = bird->_rb.Get();
  const BirdState state{.x = at.x,
                        .y = at.y,
                        .vy = body != nullptr ? body->Velocity().y : 0,
                        .speed = bird->move ? LevelsPlayer::movementSpeed : 0,
                        .flap = bird->jumpValue};
  // Without a target ring the aim stays at height 0.
  Aim aim{.y = 0};
  if (const Levels_Ring* ring = Target(*walk, *bird)) {
    // Twice: a ring that glides sideways moves the crossing with it.
    Vec3 where = ring->transform().Position();
    for (int i = 0; i < 2; ++i) {
      // With speed 5 and a ring 10 ahead, the first pass gives 2 s; if the ring will then stand 12
      // ahead, the second gives 2.4 s. A ring already behind the bird is clamped to 0 s, and a
      // halted bird skips the division.
      const float t = state.speed > 0 ? std::max(0.0f, (where.x - at.x) / state.speed) : 0.0f;
      where = RingAt(*ring, t);
    }
    // Only the position is predicted; scale and rotation are the ring's present ones.
    aim = RingAimAt(where, ring->transform().LocalScale().x, ring->transform().Rotation());
  }
  if (ShouldTap(state, aim)) input.Tap(ScreenCentre());
  return true;
}

}  // namespace plumora
