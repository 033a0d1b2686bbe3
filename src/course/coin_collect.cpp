#include "course/coin_collect.h"

#include "course/course_refs.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "run/player_controller.h"

namespace plumora {

void CoinCollect::Start() {
  initScale = transform().LocalScale();
  pos = transform().LocalPosition();
  _pl = FindPlayer("No player found!");
}

void CoinCollect::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Player")) {
    // Counted per touch: a coin touched again while it swells counts again.
    if (GameManager* gm = GameManager::instance.Get()) gm->GotCoin();
    StartRoutine(ScaleMoveAnimation(0.25f));
    followPlayerTime = 0;
    followPlayer = false;
  } else if (other.gameObject().CompareTag("Magnet")) {
    const PlayerController* bird = _pl.Get();
    if (bird != nullptr && bird->assimilatePowerUp) {
      followPlayer = true;
      followPlayerTime = 0;
    }
  }
}

void CoinCollect::Update() {
  // A flying coin keeps flying even when the magnet runs out on the way.
  if (!followPlayer) return;
  const PlayerController* bird = _pl.Get();
  if (bird == nullptr) return;
  followPlayerTime += Time::DeltaTime();
  // Blending from where the coin is now, by a share that grows to 1 in 2 s, makes it
  // close in faster and faster and land on the bird by then at the latest.
  const float t = Clamp(followPlayerTime * 0.5f, 0, 1);
  const Vec3 from = transform().Position();
  const Vec3 to = bird->transform().Position();
  transform().SetPosition(from + (to - from) * t);
}

Routine CoinCollect::ScaleMoveAnimation(float time) {
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += Time::DeltaTime();
    Vec3 scale = transform().LocalScale();
    scale.x += 0.05f;
    scale.y += 0.05f;
    transform().SetLocalScale(scale);
    transform().Translate({0, 0.125f, 0});
    co_await NextFrame{};
  }
  transform().SetLocalScale(initScale);
  transform().SetLocalPosition(pos);
  gameObject().SetActive(false);
}

}  // namespace plumora
