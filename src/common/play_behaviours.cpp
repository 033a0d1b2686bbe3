/*
 * Carries out shared steps of play on objects the caller passes in. No state is kept here: the
 * combo stage, the number of the background piece laid last and its end marker belong to the
 * caller and are updated through references, so the same variables must be passed on each call.
 * Missing objects are skipped, or end the step early, without an error.
 */
#include "common/play_behaviours.h"

#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace plumora {

namespace {
void Show(const Ref<ParticleSystem>& effect, bool shown) {
  if (ParticleSystem* p = effect.Get()) p->gameObject().SetActive(shown);
}
}  // namespace

void AdvanceComboEffects(int& stage, const Ref<ParticleSystem>& smoke, const Ref<ParticleSystem>& sparks,
                         const Ref<ParticleSystem>& fire) {
  if (stage == 0) {
    Show(smoke, true);
    stage = 1;
  } else if (stage == 1) {
    Show(sparks, true);
    Show(fire, true);
    stage = 2;
  }
}

void HideComboEffects(int& stage, const Ref<ParticleSystem>& smoke, const Ref<ParticleSystem>& sparks,
                      const Ref<ParticleSystem>& fire) {
  Show(smoke, false);
  Show(sparks, false);
  Show(fire, false);
  stage = 0;
}

void PaintBirdWings(const std::shared_ptr<Material>& wings, const Ref<ParticleSystem>& smoke,
                    const Ref<SpriteRenderer>& wing1, const Ref<SpriteRenderer>& wing2) {
  if (!wings) return;
  if (ParticleSystem* s = smoke.Get()) s->colorOverLifetime = Gradient::Constant(wings->color);
  if (SpriteRenderer* w = wing1.Get()) w->material = wings;
  if (SpriteRenderer* w = wing2.Get()) w->material = wings;
}

Vec3 FollowCameraPosition(const Transform& camera, float birdX, float offsetX, bool shaking, float shakeAmt) {
  // Starts from the bird, not from the camera's current x and y, so an earlier shake is not
  // carried into the new position.
  Vec3 position{birdX + offsetX, 0, camera.Position().z};
  if (shaking && shakeAmt > 0) {
    const float u = Random::Range(0.0f, 1.0f);
    const float v = Random::Range(0.0f, 1.0f);
    // Maps 0..1 to -shakeAmt..shakeAmt: with 0.2, a draw of 0.75 gives 0.3 - 0.2 = 0.1.
    position += Vec3{u * 2 * shakeAmt - shakeAmt, v * 2 * shakeAmt - shakeAmt, 0};
  }
  return position;
}

void PlayScoreEffects(const std::vector<Ref<GameObject>>& effects, bool touchedRim) {
  const std::size_t count = effects.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (touchedRim && i + 1 == count) continue;  // the clean-pass effect
    GameObject* effect = effects[i].Get();
    if (effect == nullptr) continue;
    effect->SetActive(true);
    if (auto* ps = effect->GetComponent<ParticleSystem>(); ps != nullptr && !ps->IsPlaying()) ps->Play();
  }
}

GameObject* BackgroundEndMarker(GameObject* piece) {
  return piece != nullptr && piece->transform().ChildCount() > 0 ? &piece->transform().Child(0).gameObject() : nullptr;
}

void LayBackgroundAhead(Vec3 bird, float layDistance, const Ref<GameObject>& background1, const Ref<GameObject>& background2,
                        Ref<GameObject>& currentEndPoint, int& currentBackground, float displacement) {
  const GameObject* end = currentEndPoint.Get();
  if (end == nullptr) return;
  const Vec3 endAt = end->transform().Position();
  if ((endAt - bird).Length() >= layDistance) return;
  // If the other piece is missing, the return below comes before any change, so the next call
  // tries again.
  GameObject* next = (currentBackground == 1 ? background2 : background1).Get();
  if (next == nullptr) return;
  // With the end at x = 20 and `displacement` 10, the piece goes to x = 30.
  next->transform().SetPosition(endAt + Vec3{displacement, 0, 0});
  next->SetActive(true);
  currentBackground = currentBackground == 1 ? 2 : 1;
  // A piece without children leaves no end point, and later calls then return at the first test
  // until the caller sets one.
  currentEndPoint = BackgroundEndMarker(next);
}

}  // namespace plumora
