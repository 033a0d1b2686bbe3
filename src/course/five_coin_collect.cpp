/*
 * Runs a bonus that draws a new height and visibility for each use, bobs while shown and pays 5
 * coins on contact. Start handles the first arrival; later enables only set a flag, which the next
 * Update turns into a single Arrive call.
 */
#include "course/five_coin_collect.h"

#include "course/bobbing.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/random/random.h"
#include "platform/render/particle_system.h"
#include "run/game_manager.h"

namespace plumora {

namespace {
/// Share of uses in which the bonus shows.
constexpr float kShowChance = 0.03f;
/// Speed once it bobs between the edges.
constexpr float kBobSpeed = 1.3f;
}  // namespace

void FiveCoinCollect::Start() { Arrive(); }

void FiveCoinCollect::OnEnable() {
  // An enable before Start sets nothing, because Start arrives by itself and a pending flag would
  // roll a second time.
  if (HasStarted()) arrivePending_ = true;
}

void FiveCoinCollect::Arrive() {
  arrivePending_ = false;
  Vec3 at = transform().Position();
  at.y = Random::Range(-4.0f, 4.0f);
  transform().SetPosition(at);
  // A draw of 0.02 keeps the bonus, while 0.5 hides it.
  if (Random::Value() > kShowChance) gameObject().SetActive(false);
}

void FiveCoinCollect::Update() {
  if (arrivePending_) {
    Arrive();
    // The roll may just have hidden the object, so it must not bob in this frame.
    if (!gameObject().ActiveSelf()) return;
  }
  BobAcrossView(transform(), speed, kBobSpeed);
}

void FiveCoinCollect::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (ParticleSystem* effect = ps.Get()) effect->Play();
  if (GameManager* gm = GameManager::instance.Get()) gm->GotCoin(5);
  Invoke<&FiveCoinCollect::DisableCoinObject>(0.25f);
}

void FiveCoinCollect::DisableCoinObject() { gameObject().SetActive(false); }

}  // namespace plumora
