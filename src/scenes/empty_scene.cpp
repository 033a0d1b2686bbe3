/*
 * Hands the engine a builder for the kEmpty scene, which sets up a camera and then a fixed
 * arrangement for it to look at. The builder makes its objects through the Engine it is given and
 * keeps no state of its own between runs. Depth comes from two means: the sky is set apart by z
 * and by sorting layer, while the ring, the wings and the body share one plane and are ordered by
 * orderInLayer. No behaviour is added, so only the particles move.
 */
#include "scenes/empty_scene.h"

#include <memory>

#include "common/bird_look.h"
#include "common/scene_names.h"
#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace plumora {

namespace {

// A still life under the camera, so a picture of this scene shows the drawing at work:
// the sky, a bird inside a ring (back half behind it, front half before it) and a glow.
void BuildStillLife(Engine& e) {
  GameObject* sky = e.CreateObject("Sky");
  sky->transform().SetPosition({0, 0, 10});
  sky->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/scenery/bg_tile.svg"),
                                                      .renderer = {.sortingLayer = -1}});

  const Theme& theme = GetTheme();
  const auto ringColor = Material::Create({.name = "LightBlue", .color = theme.Of(Colors::LightBlue)});
  const auto wingColor = Material::Create({.name = "Pink", .color = theme.Of(Colors::Pink)});
  // Both halves of the ring sit on one object at orders -2 and 2, and the wings below take -1 and
  // 1, so the body, which sets no order, is enclosed from both sides. A part added to the bird
  // needs an order between -2 and 2 to stay inside the ring.
  GameObject* ring = e.CreateObject("Ring");
  ring->transform().SetPosition({0, -1.2f, 0});
  ring->AddComponent<SpriteRenderer>(SpriteRendererDef{
      .sprite = Sprite::Load("art/course/ring_back.svg"), .renderer = {.material = ringColor, .orderInLayer = -2}});
  ring->AddComponent<SpriteRenderer>(SpriteRendererDef{
      .sprite = Sprite::Load("art/course/ring_front.svg"), .renderer = {.material = ringColor, .orderInLayer = 2}});

  GameObject* bird = e.CreateObject("Bird");
  bird->transform().SetPosition({0, -1.0f, 0});
  for (const WingPlacement* at : {&kBackWing, &kFrontWing}) {
    GameObject* wing = e.CreateObject(at->overBody ? "Front Wing" : "Back Wing", &bird->transform());
    wing->transform().SetLocalPosition(at->offset);
    wing->transform().SetLocalRotation(at->rotation);
    wing->AddComponent<SpriteRenderer>(SpriteRendererDef{
        .sprite = Sprite::Load(kDefaultWingPicture), .renderer = {.material = wingColor, .orderInLayer = at->overBody ? 1 : -1}});
  }
  bird->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load(kDefaultSkinPicture)});

  const auto glowBlend = Material::Create({.name = "Glow", .blend = BlendMode::Additive});
  GameObject* glow = e.CreateObject("Glow");
  glow->transform().SetPosition({0, 1.5f, 0});
  const Gradient fadeOut({{0, Color{}}, {1, Color{}.WithAlpha(0)}});
  // At 30 particles a second, each living 0.8 to 1.6 seconds, between 24 and 48 are alive once the
  // flow has settled.
  const ParticleSystemDef sparkle{
      .sprite = Sprite::Load("art/fx/soft_dot.svg"),
      .renderer = {.material = glowBlend},
      .startLifetime = {0.8f, 1.6f},
      .startSpeed = {0.3f, 0.9f},
      .startSize = {0.15f, 0.35f},
      .startColor = theme.Of(Colors::Yellow),
      .colorOverLifetime = fadeOut,
      .shape = ParticleShape::Circle,
      .shapeRadius = 0.4f,
      .rateOverTime = 30};
  glow->AddComponent<ParticleSystem>(sparkle);
}

}  // namespace

void RegisterEmptyScene(Engine& engine) {
  engine.RegisterScene(scenes::kEmpty, [](Engine& e) {
    GameObject* camera = e.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    // The camera stands 10 units before the bird's plane and 20 before the sky at z 10.
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>(CameraDef{.postProcessing = PostProcessingProfile::Create()});
    BuildStillLife(e);
  });
}

}  // namespace plumora
