#include "course/color_line.h"

#include <cmath>

#include "course/color_mark.h"
#include "course/course_refs.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/log/log.h"
#include "platform/physics/shape_colliders.h"
#include "platform/random/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora {

void ColorLine::Start() {
  _pl = FindPlayer("No player found!");
  _gm = FindOnManagers<GameManager>("No GameManager found!");
  _sm = FindOnManagers<SpawnManager>("No SpawnManager found!");
  FetchCollider();
  _initialScale = transform().LocalScale();
  ComputeLimits();
  KeepMarkSquare();
}

bool ColorLine::FetchCollider() {
  _boxCollider2D = gameObject().GetComponent<BoxCollider2D>();
  if (!_boxCollider2D) Log::Error("No BoxCollider2D found!");
  return static_cast<bool>(_boxCollider2D);
}

void ColorLine::ComputeLimits() {
  const float h = _boxCollider2D ? _boxCollider2D->Bounds().Size().y : 0.0f;
  _minPoint = PlayerController::downPoint.y + h * 0.5f;
  _maxPoint = -h * 0.5f - PlayerController::downPoint.y;
}

void ColorLine::ChangeColorState(int state) {
  if (SpriteRenderer* sr = spriteRenderer.Get()) sr->material = SolidColorMaterial(state);
  PaintColorMark(mark, state);
}

void ColorLine::ChangeLineSize(float height) {
  Vec3 scale = transform().LocalScale();
  scale.y = height;
  transform().SetLocalScale(scale);
  KeepMarkSquare();
}

void ColorLine::KeepMarkSquare() {
  SpriteRenderer* sr = mark.Get();
  const Vec3 scale = transform().LocalScale();
  if (sr == nullptr || scale.y == 0 || scale.x == 0) return;
  sr->transform().SetLocalScale({1, scale.x / scale.y, 1});
}

void ColorLine::MakeMovingLine() {
  FetchCollider();
  ComputeLimits();
  _targetPoint = _maxPoint;
  _startPoint = Random::Range(_minPoint, _maxPoint);
  _journey = 0;
  // The first, shorter leg keeps the speed of a full sweep.
  const float span = std::fabs(_minPoint - _maxPoint);
  _duration = span > 0 ? std::fabs(_startPoint - _maxPoint) / span * kSweepSeconds : 0.0f;
  _moving = true;
}

void ColorLine::StartLeg(float from, float to, float duration) {
  _startPoint = from;
  _targetPoint = to;
  _journey = 0;
  _duration = duration;
}

void ColorLine::Update() {
  if (!_moving) return;
  const float y = transform().Position().y;
  if (y >= _maxPoint) {
    ComputeLimits();
    StartLeg(_maxPoint, _minPoint, kSweepSeconds);
  }
  if (y <= _minPoint) {
    ComputeLimits();
    StartLeg(_minPoint, _maxPoint, kSweepSeconds);
  } else if (_journey > _duration) {
    // The leg is over; the next frame at a limit starts the next one. A zero-length
    // first leg (a start right at the top) still runs its one frame to the top.
    return;
  }
  _journey += Time::DeltaTime();
  const float t = _duration > 0 ? Clamp(_journey / _duration, 0, 1) : 1.0f;
  // Land exactly on the target, so that the limit test of the next frame cannot miss it
  // by a rounding step.
  Vec3 position = transform().Position();
  position.y = t >= 1 ? _targetPoint : Lerp(_startPoint, _targetPoint, t);
  transform().SetPosition(position);
}

void ColorLine::OnTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // A few frames, so the bird is clear of the line before it goes back to its pool.
  Invoke<&ColorLine::DelayCall>(5 * Time::DeltaTime());
}

void ColorLine::DelayCall() {
  if (GameManager* gm = _gm.Get()) gm->UpdateScore();
  if (PlayerController* pl = _pl.Get()) pl->ChangeState();
  if (SpawnManager* sm = _sm.Get()) sm->EnqueueObj(objectID, &gameObject());
}

void ColorLine::SetInitialScale() {
  transform().SetPosition({0, 0, 0});
  transform().SetLocalScale(_initialScale);
  transform().SetRotation(0);
  KeepMarkSquare();
}

}  // namespace plumora
