#pragma once
// The steps the two play modes' behaviours take alike (the endless run's and the levels'
// bird, camera, background and rings are separate classes): written once here, so the two
// modes cannot drift apart and neither needs the other.
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class GameObject;
class Material;
class ParticleSystem;
class SpriteRenderer;
class Transform;

/// The bird's combo effect, one stage further: smoke first, then sparks and fire besides.
/// `stage` is 0 (none), 1 or 2, and stays at 2.
void AdvanceComboEffects(int& stage, const Ref<ParticleSystem>& smoke, const Ref<ParticleSystem>& sparks,
                         const Ref<ParticleSystem>& fire);
/// Hides the combo effect; stage 0.
void HideComboEffects(int& stage, const Ref<ParticleSystem>& smoke, const Ref<ParticleSystem>& sparks,
                      const Ref<ParticleSystem>& fire);
/// Dresses both wings in `wings` and gives the smoke its colour; nothing without a material.
void PaintBirdWings(const std::shared_ptr<Material>& wings, const Ref<ParticleSystem>& smoke,
                    const Ref<SpriteRenderer>& wing1, const Ref<SpriteRenderer>& wing2);

/// Where a following camera stands: on the bird's x plus `offsetX`, at y = 0, its own z,
/// shaken by up to `shakeAmt` on x and y while `shaking`.
Vec3 FollowCameraPosition(const Transform& camera, float birdX, float offsetX, bool shaking, float shakeAmt);

/// Shows a scored ring's effects and plays each that is not playing; the last one, the
/// clean-pass effect, is skipped when `touchedRim`.
void PlayScoreEffects(const std::vector<Ref<GameObject>>& effects, bool touchedRim);

/// End marker (child 0) of a background piece; none for a piece without children.
GameObject* BackgroundEndMarker(GameObject* piece);
/// Lays the other of two leapfrogging background pieces ahead once the bird comes within
/// `layDistance` of `currentEndPoint`: placed `displacement` beyond it and shown, it becomes
/// the piece laid last (`currentBackground` 1 or 2) and its marker the new end point.
void LayBackgroundAhead(Vec3 bird, float layDistance, const Ref<GameObject>& background1, const Ref<GameObject>& background2,
                        Ref<GameObject>& currentEndPoint, int& currentBackground, float displacement);

}  // namespace plumora
