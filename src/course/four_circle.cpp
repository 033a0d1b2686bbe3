/*
 * Spins coloured elements around a centre, deals their colours and sometimes puts out a
 * slow-motion pickup. Start caches the bird, the scale and the angle between elements; Update then
 * places the elements from the accumulated Phi. The pickup flag is static, so a pickup put out by
 * one circle keeps the others from adding another.
 */
#include "course/four_circle.h"

#include <cmath>

#include "course/color_deal.h"
#include "course/color_mark.h"
#include "course/course_refs.h"
#include "course/four_circle_collision.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "progress/power_up.h"
#include "progress/power_ups_manager.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/pooling.h"

namespace plumora {

namespace {

// Where a pickup goes, beyond the circle.
constexpr float kPickupAhead = 5;
constexpr float kPickupHalfRange = 4.5f;

}  // namespace

void FourCircle::Start() {
  if (GameObject* bird = FindWithTag("Player")) {
    _player = bird;
    _pl = bird->GetComponent<PlayerController>();
  }
  if (!_pl) Log::Error("4Circle: No player found.");
  _initialScale = transform().LocalScale();
  centerPoint = transform().Position();
  // Four elements give steps of 90 degrees; an empty list gives 0 instead of dividing by zero.
  angleOffsetStep = elements.empty() ? 0.0f : 360.0f / static_cast<float>(elements.size());
}

void FourCircle::Update() {
  const Vec3 own = transform().Position();
  // The limit lies 2 units past the circle's right edge: x = 10, radius 2 and offset 0.5 put it at
  // 14.5.
  if (const GameObject* bird = _player.Get(); bird != nullptr && bird->transform().Position().x > own.x + radius + xRadiusOffset + 2) {
    if (GameManager* gm = GameManager::instance.Get()) gm->GameOver();
  }
  for (const Ref<GameObject>& element : elements) {
    const float a = Phi + angleOffset;
    const float radians = a * kDegToRad;
    if (GameObject* e = element.Get()) {
      // The orbit follows centerPoint, and only z comes from the transform, so moving the circle
      // also needs ChangeCenterPoint. Unequal x and y offsets turn the path into an ellipse.
      e->transform().SetPosition({(radius + xRadiusOffset) * std::cos(radians) + centerPoint.x,
                                  (radius + yRadiusOffset) * std::sin(radians) + centerPoint.y, own.z});
      // The arc picture is drawn for the element at angle 0; turn it to its place, and keep
      // its mark upright so the shape reads the same all the way round.
      e->transform().SetRotation(a);
      if (auto* collision = e->GetComponent<FourCircleCollision>()) {
        if (SpriteRenderer* m = collision->mark.Get()) m->transform().SetRotation(0);
      }
    }
    // Advances for an empty element too, so the remaining ones keep their places.
    angleOffset += angleOffsetStep;
  }
  // Cleared so that the next frame starts from Phi alone; otherwise the steps would pile up from
  // frame to frame.
  angleOffset = 0;
  Phi += speed * Time::DeltaTime();
}

void FourCircle::RandomizeColors() {
  SpawnSlowMotionPowerUp();
  DealColors(static_cast<int>(elements.size()), [this](int i, int color) {
    GameObject* element = elements[static_cast<std::size_t>(i)].Get();
    auto* collision = element != nullptr ? element->GetComponent<FourCircleCollision>() : nullptr;
    if (collision == nullptr) return;  // an element without its trigger cannot take a colour
    if (auto* sr = element->GetComponent<SpriteRenderer>()) sr->material = SolidColorMaterial(color);
    collision->ChangeState(color);
  });
}

void FourCircle::SpawnSlowMotionPowerUp() {
  const float p = PowerUpRecord(EPowerUps::SlowMotionFreq).CurrentValue();
  const float r = Random::Value();
  const PlayerController* pl = _pl.Get();
  // Getting past this test means r < p, and since r is not negative, p is above zero and the
  // divisions by p below are defined.
  if (!(r < p) || (pl != nullptr && pl->hasSlowMotion) || powerUpIsInScene) return;
  Pooling* pooling = Pooling::instance.Get();
  GameObject* pickup = pooling != nullptr ? pooling->GetElement(PowerUpPool::SlowMotion) : nullptr;
  if (pickup == nullptr) return;  // this scene has no slow-motion pickup
  const PowerUpsManager* powerUps = PowerUpsManager::RegisteredInstance();
  auto* sr = pickup->GetComponent<SpriteRenderer>();
  if (sr != nullptr && powerUps != nullptr && !powerUps->powerUpSprites.empty()) {
    const auto& pictures = powerUps->powerUpSprites[0].sprites;
    const auto level = static_cast<std::size_t>(PowerUpRecord(EPowerUps::SlowMotionTime).currentLevel);
    // A level without a picture leaves the pickup's current sprite in place.
    if (level < pictures.size()) sr->sprite = Sprite::Load(pictures[level]);
  }
  pickup->SetActive(true);
  // One draw gives both the chance and the height: r runs over [0, p), the height over
  // [-4.5, 4.5).
  const float height = kPickupHalfRange * (r / p + (r - p) / p);
  // The height is relative to the circle: p = 0.4 and r = 0.1 give 4.5 * (0.25 - 0.75) = -2.25.
  pickup->transform().SetPosition(transform().Position() + Vec3{kPickupAhead, height, 0});
  // Set only once a pickup is placed, so the early returns above leave later attempts open.
  powerUpIsInScene = true;
}

// Until Start has stored the real scale, this applies the default of 1 on each axis.
void FourCircle::SetInitialScale() {
  transform().SetLocalScale(_initialScale);
  transform().SetLocalRotation(0);
}

}  // namespace plumora
