/*
 * Assembles the bird on an object its caller supplies: physics and animator go on the object
 * itself, while wings, body and effects become its children. One start colour index picks the wing
 * material and the smoke tint, so they match from the first frame. The three trail effects share a
 * helper that places them behind the bird and switches their objects off; the colour-change burst
 * is built separately and stays active but silent. The pointers a controller needs are gathered in
 * the returned BirdParts.
 */
#include <utility>

#include "common/bird_look.h"
#include "common/physics_layers.h"
#include "common/theme.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "run/wings.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_tuning.h"

namespace plumora::play_scene {

using namespace play_tuning;

namespace {

// The placement's overBody flag decides the drawing order, 2 in front of the body or 0 behind it,
// so the order in which the parts are created does not matter. The material comes in from outside,
// which lets both wings share one.
SpriteRenderer* AddWing(GameObject& bird, const char* name, const WingPlacement& at, const char* sprite,
                        const std::shared_ptr<Material>& material) {
  GameObject* wing = bird.GetEngine().CreateObject(name, &bird.transform());
  wing->SetTag("Wings");
  wing->transform().SetLocalPosition(at.offset);
  wing->transform().SetLocalRotation(at.rotation);
  // The body is drawn at order 1, between the wings.
  auto* renderer = wing->AddComponent<SpriteRenderer>(
      SpriteRendererDef{.sprite = Sprite::Load(sprite),
                        .renderer = {.material = material, .sortingLayer = kBirdSorting, .orderInLayer = at.overBody ? 2 : 0},
                        .size = Vec2{kWingSize, kWingSize}});
  wing->AddComponent<Wings>();
  return renderer;
}

/// A combo effect trailing behind the bird; hidden until the combo shows it.
ParticleSystem* AddTrailEffect(GameObject& bird, const char* name, ParticleSystemDef def) {
  GameObject* effect = bird.GetEngine().CreateObject(name, &bird.transform());
  // One collider radius back from the centre puts the emitter on the bird's trailing edge.
  effect->transform().SetLocalPosition({-kBirdRadius, 0, 0});
  effect->transform().SetLocalRotation(90);  // the emitter's up points backwards
  auto* particles = effect->AddComponent<ParticleSystem>(std::move(def));
  // The whole object is switched off, not just the emission, so whoever shows the effect must
  // activate the object that owns the returned component.
  effect->SetActive(false);
  return particles;
}

// Additive blending adds the colour to what is already drawn, so overlapping particles grow
// brighter instead of covering each other.
std::shared_ptr<Material> Glow(Color color) { return Material::Create({.color = color, .blend = BlendMode::Additive}); }

}  // namespace

BirdParts BuildBirdParts(GameObject& bird) {
  const Theme& theme = GetTheme();
  Engine& engine = bird.GetEngine();
  bird.SetTag("Player");
  bird.SetLayer(kBirdLayer);
  bird.transform().SetPosition(kBirdStart);
  bird.AddComponent<Rigidbody2D>(
      RigidbodyDef{.mass = kBirdMass, .angularDrag = kBirdAngularDrag, .gravityScale = kBirdGravityScale});
  // The same radius places the trail effects and shapes the colour-change burst, so a change to it
  // moves them too.
  bird.AddComponent<CircleCollider2D>(kBirdRadius);
  auto& animator = *bird.AddComponent<Animator>();
  animator.AddState({.name = "Fly", .loop = true});

  std::array<std::shared_ptr<Material>, kColorCount> wingMaterials;
  // Fills a slot for each colour, indexed by colour number, though just the start colour is worn
  // here. The controller receives the full set and can swap materials by index.
  for (int c = 0; c < kColorCount; ++c) wingMaterials[static_cast<std::size_t>(c)] = ColorMaterial(c, "wing");
  const auto start = static_cast<std::size_t>(kStartColor);

  // The classic bird: each mode's dresser puts the selected skin on when the bird is created.
  BirdParts parts;
  SpriteRenderer* backWing = AddWing(bird, "WingBack", kBackWing, kDefaultWingPicture, wingMaterials[start]);
  GameObject* bodyObject = engine.CreateObject("Body", &bird.transform());
  parts.body = bodyObject->AddComponent<SpriteRenderer>(SpriteRendererDef{
      .sprite = Sprite::Load(kDefaultSkinPicture), .renderer = {.sortingLayer = kBirdSorting, .orderInLayer = 1},
      .size = Vec2{kBirdSpriteSize, kBirdSpriteSize}});
  SpriteRenderer* frontWing = AddWing(bird, "WingFront", kFrontWing, kDefaultWingPicture, wingMaterials[start]);

  // The smoke swells to 1.8 times its size as it ages, while sparks and fire shrink. Order -1
  // keeps it behind both wings, whose lowest order is 0.
  ParticleSystem* smoke = AddTrailEffect(
      bird, "Smoke",
      {.sprite = Sprite::Load("art/fx/puff.svg"),
       .renderer = {.sortingLayer = kBirdSorting, .orderInLayer = -1},
       .startLifetime = {0.45f, 0.7f}, .startSpeed = {0.3f, 0.7f}, .startSize = {0.16f, 0.26f},
       .colorOverLifetime = Gradient::Constant(theme.colors[start]), .endSizeScale = 1.8f,
       .shapeRadius = 0.08f, .shapeAngle = 18, .rateOverTime = kSmokeRate, .bloom = false});
  // Sparks use the effects sorting layer rather than the bird's, and their angle of 35 spreads
  // them wider than the smoke's 18 or the fire's 12.
  ParticleSystem* sparks = AddTrailEffect(
      bird, "Sparks",
      {.sprite = Sprite::Load("art/fx/spark.svg"),
       .renderer = {.material = Glow(theme.spark), .sortingLayer = kEffectsSorting},
       .startLifetime = {0.25f, 0.45f}, .startSpeed = {1.0f, 2.2f}, .startSize = {0.08f, 0.16f},
       .endSizeScale = 0.3f, .shapeRadius = 0.1f, .shapeAngle = 35, .rateOverTime = kSparksRate});
  ParticleSystem* fire = AddTrailEffect(
      bird, "Fire",
      {.sprite = Sprite::Load("art/fx/flame.svg"),
       .renderer = {.material = Glow(theme.fire), .sortingLayer = kBirdSorting, .orderInLayer = -1},
       .startLifetime = {0.2f, 0.35f}, .startSpeed = {0.8f, 1.4f}, .startSize = {0.22f, 0.34f},
       .endSizeScale = 0.4f, .shapeRadius = 0.1f, .shapeAngle = 12, .rateOverTime = kFireRate});

  // Made without AddTrailEffect because it bursts from the bird's centre and its object stays
  // active; playOnAwake being off is what keeps it quiet until played. With a rate of 0, its
  // particles all come from the burst. Room for twice the burst count lets a second colour change
  // start while the first one's particles, which live up to 0.5 seconds, are still showing.
  GameObject* burstObject = engine.CreateObject("ChangeColor", &bird.transform());
  auto* changeColor = burstObject->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/spark.svg"),
      .renderer = {.material = Glow({1, 1, 1, 1}), .sortingLayer = kEffectsSorting},
      .duration = 0.5f, .looping = false, .playOnAwake = false,
      .startLifetime = {0.3f, 0.5f}, .startSpeed = {1.8f, 3.2f}, .startSize = {0.1f, 0.2f},
      .endSizeScale = 0.2f, .shape = ParticleShape::Circle, .shapeRadius = kBirdRadius, .rateOverTime = 0,
      .bursts = {{.time = 0, .count = kChangeColorBurst}}, .maxParticles = 2 * kChangeColorBurst});
  // The materials are shared pointers, so this copy keeps them alive. The other parts are plain
  // pointers to components on the bird's children and are valid only while those objects exist.
  parts.wingMaterials = wingMaterials;
  parts.backWing = backWing;
  parts.frontWing = frontWing;
  parts.smoke = smoke;
  parts.sparks = sparks;
  parts.fire = fire;
  parts.changeColor = changeColor;
  return parts;
}

}  // namespace plumora::play_scene
