// The bird's parts for its special modes: the ship it turns into, the magnet's waves and
// field, and the burst's streaks. Everything starts hidden; the modes show it.
#include "common/theme.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "run/player_controller.h"
#include "run/ship_direction_animation.h"
#include "scenes/game/coin_templates.h"
#include "scenes/play/pieces.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/special_modes_parts.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

constexpr Vec3 kFull{1, 1, 1};
// Shrinks only x and y to nothing; z stays 1 as in kFull.
constexpr Vec3 kNone{0, 0, 1};

/// The ship pops in on "ShipAnimation" and shrinks away on "ShipEndAnimation".
void AddShipAnimations(GameObject& ship) {
  // Grows past full size to 1.15 at 60% of the clip, then settles at 1. In a clip of 0.5 seconds
  // the peak would come at 0.3.
  const AnimationClip arrive =
      AnimationClip(kShipArriveSeconds)
          .AddTrack({.property = AnimatedProperty::LocalScale,
                     .keys = {{.time = 0, .value = kNone},
                              {.time = kShipArriveSeconds * 0.6f, .value = Vec3{1.15f, 1.15f, 1}, .ease = Ease::EaseOut},
                              {.time = kShipArriveSeconds, .value = kFull, .ease = Ease::EaseInOut}}});
  const AnimationClip leave = AnimationClip(kShipLeaveSeconds)
                                  .AddTween({.property = AnimatedProperty::LocalScale,
                                             .from = kFull,
                                             .to = kNone,
                                             .duration = kShipLeaveSeconds,
                                             .ease = Ease::EaseIn});
  // "Hidden" and "Fly" have no clip. The two triggered transitions name no starting state, while
  // "Arrive" passes to "Fly" by itself when its clip ends. Nothing leads back to "Hidden": after
  // "Leave" the ship rests at scale kNone.
  ship.AddComponent<Animator>()
      ->AddState({.name = "Hidden"})
      .AddState({.name = "Arrive", .clip = arrive})
      .AddState({.name = "Fly"})
      .AddState({.name = "Leave", .clip = leave})
      .AddTransition({.to = "Arrive", .trigger = "ShipAnimation"})
      .AddTransition({.from = "Arrive", .to = "Fly", .onClipEnd = true})
      .AddTransition({.to = "Leave", .trigger = "ShipEndAnimation"});
}

void AddShip(GameObject& bird, PlayerController& player) {
  const Color fire = GetTheme().fire;
  // Created at zero size, which is also the first key of the arrival clip.
  GameObject& ship = AddChild(bird, "Ship", {}, 0, kNone);
  // Over the bird: the canopy is see-through, the hull covers the bird's feet.
  AddPicture(ship, "art/bird/ship.svg", kShipSpriteSize, kBirdSorting, 3);
  AddShipAnimations(ship);
  // Needs AddShipAnimations to have run, since that is what adds the Animator.
  player.shipAnimator = ship.GetComponent<Animator>();
  player.shipDirectionAnimation = ship.AddComponent<ShipDirectionAnimation>();

  // The emitter's up points backwards, out of the nozzle.
  GameObject& exhaust = AddChild(ship, "Exhaust", kShipNozzle, 90);
  // One order below the ship's picture, 2 against 3, so the flame comes out from behind the hull.
  exhaust.AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/flame.svg"),
      .renderer = {.sortingLayer = kBirdSorting, .orderInLayer = 2},
      .startLifetime = {0.15f, 0.3f}, .startSpeed = {2.0f, 3.2f}, .startSize = {0.14f, 0.24f},
      .startColor = fire, .colorOverLifetime = Gradient::Between(Color{1, 1, 1, 1}, Color{1, 1, 1, 0}),
      .endSizeScale = 0.35f, .shapeRadius = 0.05f, .shapeAngle = 10, .rateOverTime = kShipExhaustRate});
  // Switched off separately from the ship, so activating the ship alone doesn't light the exhaust.
  // The player therefore keeps the exhaust's object, not its particle system.
  exhaust.SetActive(false);
  player.shipParticleSystem = &exhaust;
  ship.SetActive(false);
}

SpriteRenderer* AddWave(GameObject& bird, const char* name) {
  GameObject& wave = AddChild(bird, name);
  SpriteRenderer* renderer = AddPicture(wave, "art/fx/magnet_wave.svg", {kMagnetWaveSize, kMagnetWaveSize},
                                        kBirdSorting, -2);
  renderer->color = kMagnetWaveColor;
  // Only the renderer is off, the object stays active, so showing a wave means enabling the
  // renderer the player holds.
  renderer->SetEnabled(false);
  return renderer;
}

ParticleSystem* AddBurstStreaks(GameObject& bird) {
  // Thrown forward, the way the bird is pushed away from.
  GameObject& streaks = AddChild(bird, "BurstStreaks", {0.2f, 0, 0}, -90);
  // Nothing is emitted over time: each play throws kBurstStreaks particles at once and then stops.
  // The cap equals that count, so streaks still alive from one play, for up to 0.35 seconds, take
  // room from the next.
  return streaks.AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/streak.svg"),
      .renderer = {.sortingLayer = kEffectsSorting},
      .duration = 0.3f, .looping = false, .playOnAwake = false,
      .startLifetime = {0.2f, 0.35f}, .startSpeed = {5, 8}, .startSize = {0.3f, 0.5f},
      .colorOverLifetime = Gradient::Between(Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0}),
      .shapeRadius = 0.35f, .shapeAngle = 12, .rateOverTime = 0,
      .bursts = {{.time = 0, .count = kBurstStreaks}}, .maxParticles = kBurstStreaks});
}

}  // namespace

// Expects the controller already on the bird. It fills the controller's references to the ship,
// the waves and the streaks, which the modes use to show them; the magnet field is added without
// storing anything here.
void AddSpecialModeParts(GameObject& bird, PlayerController& player) {
  AddShip(bird, player);
  player.wave1 = AddWave(bird, "Wave1");
  player.wave2 = AddWave(bird, "Wave2");
  AddMagnetField(bird);
  player.burstParticleSystem = AddBurstStreaks(bird);
}

}  // namespace plumora::game_scene
