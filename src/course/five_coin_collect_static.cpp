/*
 * Pays 5 coins when the bird touches the bonus during a live run, plays the effect and hides the
 * object after a short delay. The run check comes first, so a touch after game over does nothing.
 */
#include "course/five_coin_collect_static.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "run/game_manager.h"

namespace plumora {

void FiveCoinCollectStatic::OnTriggerEnter2D(Collider2D& other) {
  GameManager* gm = GameManager::instance.Get();
  if (gm == nullptr || gm->gameOver || !other.gameObject().CompareTag("Player")) return;
  if (ParticleSystem* effect = ps.Get()) effect->Play();
  gm->GotCoin(5);
  Invoke<&FiveCoinCollectStatic::DisableCoinObject>(0.25f);
}

void FiveCoinCollectStatic::DisableCoinObject() { gameObject().SetActive(false); }

}  // namespace plumora
