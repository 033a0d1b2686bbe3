#include "common/bird_look.h"
#include "common/physics_layers.h"
#include "common/theme.h"
#include "menus/player_skin.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/template.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "run/player_controller.h"
#include "run/wings.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/special_modes_parts.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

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
  effect->transform().SetLocalPosition({-kBirdRadius, 0, 0});
  effect->transform().SetLocalRotation(90);  // the emitter's up points backwards
  auto* particles = effect->AddComponent<ParticleSystem>(std::move(def));
  effect->SetActive(false);
  return particles;
}

std::shared_ptr<Material> Glow(Color color) { return Material::Create({.color = color, .blend = BlendMode::Additive}); }

void BuildBird(GameObject& bird) {
  const Theme& theme = GetTheme();
  Engine& engine = bird.GetEngine();
  bird.SetTag("Player");
  bird.SetLayer(kBirdLayer);
  bird.transform().SetPosition(kBirdStart);
  bird.AddComponent<Rigidbody2D>(
      RigidbodyDef{.mass = kBirdMass, .angularDrag = kBirdAngularDrag, .gravityScale = kBirdGravityScale});
  bird.AddComponent<CircleCollider2D>(kBirdRadius);
  auto& animator = *bird.AddComponent<Animator>();
  animator.AddState({.name = "Fly", .loop = true});

  std::array<std::shared_ptr<Material>, kColorCount> wingMaterials;
  for (int c = 0; c < kColorCount; ++c) wingMaterials[static_cast<std::size_t>(c)] = ColorMaterial(c, "wing");
  const auto start = static_cast<std::size_t>(kStartColor);

  // The classic bird; the skin the player chose is put on when the bird is created.
  SpriteRenderer* backWing = AddWing(bird, "WingBack", kBackWing, kDefaultWingPicture, wingMaterials[start]);
  GameObject* bodyObject = engine.CreateObject("Body", &bird.transform());
  auto* body = bodyObject->AddComponent<SpriteRenderer>(SpriteRendererDef{
      .sprite = Sprite::Load(kDefaultSkinPicture), .renderer = {.sortingLayer = kBirdSorting, .orderInLayer = 1},
      .size = Vec2{kBirdSpriteSize, kBirdSpriteSize}});
  SpriteRenderer* frontWing = AddWing(bird, "WingFront", kFrontWing, kDefaultWingPicture, wingMaterials[start]);
  auto* skin = bird.AddComponent<PlayerSkin>();
  skin->completeBody = body;
  skin->wingF = frontWing;
  skin->wingB = backWing;
  skin->defaulWings = Sprite::Load(kDefaultWingPicture);

  ParticleSystem* smoke = AddTrailEffect(
      bird, "Smoke",
      {.sprite = Sprite::Load("art/fx/puff.svg"),
       .renderer = {.sortingLayer = kBirdSorting, .orderInLayer = -1},
       .startLifetime = {0.45f, 0.7f}, .startSpeed = {0.3f, 0.7f}, .startSize = {0.16f, 0.26f},
       .colorOverLifetime = Gradient::Constant(theme.colors[start]), .endSizeScale = 1.8f,
       .shapeRadius = 0.08f, .shapeAngle = 18, .rateOverTime = kSmokeRate, .bloom = false});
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

  GameObject* burstObject = engine.CreateObject("ChangeColor", &bird.transform());
  auto* changeColor = burstObject->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/spark.svg"),
      .renderer = {.material = Glow({1, 1, 1, 1}), .sortingLayer = kEffectsSorting},
      .duration = 0.5f, .looping = false, .playOnAwake = false,
      .startLifetime = {0.3f, 0.5f}, .startSpeed = {1.8f, 3.2f}, .startSize = {0.1f, 0.2f},
      .endSizeScale = 0.2f, .shape = ParticleShape::Circle, .shapeRadius = kBirdRadius, .rateOverTime = 0,
      .bursts = {{.time = 0, .count = kChangeColorBurst}}, .maxParticles = 2 * kChangeColorBurst});

  auto* player = bird.AddComponent<PlayerController>();
  player->jumpValue = kJumpValue;
  player->currentColorState = kStartColor;
  player->wingMaterials = wingMaterials;
  player->wing1 = backWing;
  player->wing2 = frontWing;
  player->smoke = smoke;
  player->sparks = sparks;
  player->fire = fire;
  player->changeColor = changeColor;
  // The ship, the magnet's waves and field, the burst's streaks (bird_special_modes.cpp).
  AddSpecialModeParts(bird, *player);
}

}  // namespace

const Template& BirdTemplate() {
  static const Template bird("Bird", BuildBird);
  return bird;
}

}  // namespace plumora::game_scene
