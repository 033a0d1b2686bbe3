/*
 * Carries the bird through a slide ring by way of two trigger objects that share one SlideRing.
 * The entry trigger saves the bird's speed and raises the vacuum flags on bird and ring; the exit
 * trigger undoes this on the bird, then starts the timed routine that shrinks, rearms and stores
 * the ring. Both first compare colours, and a mismatch ends the run.
 */
#include "course/slide_ring_collision.h"

#include "common/physics_layers.h"
#include "course/course_refs.h"
#include "course/slide_ring.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/time/clock.h"
#include "run/camera_follow.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {

void PlayOnce(const Ref<ParticleSystem>& ps) {
  if (ParticleSystem* p = ps.Get(); p != nullptr && !p->IsPlaying()) p->Play();
}

void ShakeCamera() {
  if (Camera* camera = Camera::Main()) {
    if (auto* follow = camera->gameObject().GetComponent<CameraFollow>()) follow->Shake();
  }
}

}  // namespace

void SlideRingCollision::Start() {
  _pl = FindPlayer("No player found!");
  _sm = FindOnManagers<SpawnManager>("No SpawnManager found!");
}

void SlideRingCollision::OnTriggerEnter2D(Collider2D& other) {
  GameManager* gm = GameManager::instance.Get();
  if (gm == nullptr || gm->isGameOver() || !other.gameObject().CompareTag("Player")) return;
  PlayerController* pl = _pl.Get();
  SlideRing* tube = sr.Get();
  if (pl == nullptr || tube == nullptr) return;
  if (pl->currentColorState != tube->currentColorState) {
    gm->GameOver();
    return;
  }
  if (startRing) {
    PullIn(*pl, *tube);
  } else {
    LetGo(*pl, *tube);
  }
  // Marks this trigger as used; CallWithDelay puts the default layer back before the ring is
  // stored.
  gameObject().SetLayer(kPassedLayer);
}

void SlideRingCollision::PullIn(PlayerController& pl, SlideRing& tube) {
  pl.vacuumHeight = tube.transform().Position().y;
  pl.enteredVacuum = true;
  // The speed is read before the boost, so a bird at 2.5 flies at 10.5 inside and gets exactly 2.5
  // back in LetGo.
  oldMovementSpeed = pl.GetMovementSpeed();
  pl.SetMovementSpeed(oldMovementSpeed + kVacuumBoost);
  ShakeCamera();
  tube.playerEnteredVacuum = true;
  PlayOnce(tube.dashMotionPS);
  if (Music* music = Music::instance.Get()) music->PlayVacuum(transform().Position());
}

void SlideRingCollision::LetGo(PlayerController& pl, SlideRing& tube) {
  PlayOnce(tube.endRingPS);
  pl.SetMovementSpeed(oldMovementSpeed);
  pl.enteredVacuum = false;
  if (GameManager* gm = GameManager::instance.Get()) gm->UpdateScore();
  pl.ChangeState();
  StartRoutine(CallWithDelay(&tube.gameObject(), tube.objectID, 0.3f));
}

Routine SlideRingCollision::CallWithDelay(Ref<GameObject> go, int id, float delayTime) {
  // The shrinking gets 0.01 s less than the wait, 0.29 s of 0.3 s, so that it stops before the
  // ring is stored.
  StartRoutine(ScaleAnimation(delayTime - 0.01f));
  co_await WaitSeconds{delayTime};
  // The handle is resolved only after the wait, because the ring may have gone in the meantime.
  GameObject* tube = go.Get();
  if (tube == nullptr) co_return;
  for (int child : {SlideRing::kEntryTriggerChild, SlideRing::kExitTriggerChild}) {
    if (child < tube->transform().ChildCount()) tube->transform().Child(child).gameObject().SetLayer(kDefaultLayer);
  }
  if (SlideRing* ring = sr.Get()) {
    if (ParticleSystem* dash = ring->dashMotionPS.Get()) dash->Stop();
  }
  if (SpawnManager* sm = _sm.Get()) sm->EnqueueObj(id, tube);
  // Cleared last: the bird is past the entry by now, so SlideRing::Update would end the run if it
  // still ran with the flag off.
  if (SlideRing* ring = sr.Get()) ring->playerEnteredVacuum = false;
}

Routine SlideRingCollision::ScaleAnimation(float time) {
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += Time::DeltaTime();
    if (SlideRing* ring = sr.Get()) {
      Vec3 scale = ring->transform().LocalScale();
      // The step is fixed per frame: at 60 frames a second, 0.29 s takes 18 steps, which is 0.54
      // off x and y.
      ring->transform().SetLocalScale({scale.x - 0.03f, scale.y - 0.03f, scale.z});
    }
    co_await NextFrame{};
  }
}

}  // namespace plumora
