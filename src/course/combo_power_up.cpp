/*
 * Gives a combo point and a score update each time the bird enters the trigger, then hides the
 * pickup through a delayed call.
 */
#include "course/combo_power_up.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "run/game_manager.h"

namespace plumora {

void ComboPowerUp::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (GameManager* gm = GameManager::instance.Get()) {
    gm->ComboPoint();
    gm->UpdateScore();
  }
  // A second entry while the effect is still playing leaves it running instead of restarting it.
  if (ParticleSystem* effect = comboParticleSystem.Get(); effect != nullptr && !effect->IsPlaying()) effect->Play();
  Invoke<&ComboPowerUp::DeactivateObject>(kLingerSeconds);
}

void ComboPowerUp::DeactivateObject() { gameObject().SetActive(false); }

}  // namespace plumora
