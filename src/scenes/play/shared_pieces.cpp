/*
 * Builds what a play scene starts with: the colour materials, the camera with its sky, and two HUD
 * pieces, the multiplier badge and the colour swatch. Sizes and positions come from play_tuning
 * and colours from the theme. The badge and the swatch hang from the HUD transform passed in, and
 * both get their bounce from AddPop.
 */
#include <string>

#include "common/color_marks.h"
#include "common/theme.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_objects.h"
#include "run/materials.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/widgets.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_tuning.h"

namespace plumora::play_scene {

using namespace play_tuning;

// `color` indexes the palette without a check, so it must be a valid colour index. Index 2 with
// the use "game" names the material "game 2".
std::shared_ptr<Material> ColorMaterial(int color, std::string_view use) {
  return Material::Create({.name = std::string(use) + " " + std::to_string(color),
                           .color = GetTheme().colors[static_cast<std::size_t>(color)]});
}

Materials* BuildMaterials(Engine& engine) {
  auto* materials = engine.CreateObject("Materials")->AddComponent<Materials>();
  for (int c = 0; c < kColorCount; ++c) {
    materials->gameMaterials[static_cast<std::size_t>(c)] = ColorMaterial(c, "game");
    materials->solidColorMaterials[static_cast<std::size_t>(c)] = ColorMaterial(c, "solid");
  }
  return materials;
}

GameObject* BuildPlayCamera(Engine& engine) {
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({kBirdStart.x + kCameraLeadX, 0, kCameraZ});
  camera->AddComponent<Camera>(CameraDef{.orthographicSize = kCameraHalfHeight,
                                         .backgroundColor = GetTheme().sky,
                                         .postProcessing = PostProcessingProfile::Create()});
  // The night sky rides with the camera, so play never flies off its edge.
  GameObject* sky = engine.CreateObject("Sky", &camera->transform());
  // Undoes the camera's depth: -10 from the camera plus 10 here puts the sky at world z 0.
  sky->transform().SetLocalPosition({0, 0, -kCameraZ});
  sky->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/scenery/bg_tile.svg"),
                                                      .renderer = {.sortingLayer = kBackdropSorting}});
  return camera;
}

// The scale goes from 1 to `peak` at 0.1 s and back to 1 at 0.3 s, so the object ends at its
// normal size: at 1.35 the 144-unit badge swells to about 194. `trigger` must match the name the
// firing code uses.
void AddPop(GameObject& object, const char* trigger, float peak) {
  auto& animator = *object.AddComponent<Animator>();
  const AnimationClip pop = AnimationClip(0.3f)
                                .AddTrack({.property = AnimatedProperty::LocalScale,
                                           .keys = {{.time = 0, .value = Vec3{1, 1, 1}},
                                                    {.time = 0.1f, .value = Vec3{peak, peak, 1}, .ease = Ease::EaseOut},
                                                    {.time = 0.3f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseInOut}}});
  animator.AddState({.name = "Idle"})
      .AddState({.name = "Pop", .clip = pop})
      .AddTransition({.to = "Pop", .trigger = trigger})
      .AddTransition({.from = "Pop", .to = "Idle", .onClipEnd = true});
}

GameObject* AddMultiplierBadge(Transform& hud) {
  Image* badge = kit::AddImage(hud, "circleMultiplierUI", kit::At(kit::kTop, kBadgePosition, kBadgeSize),
                               "art/ui/multiplier_badge.svg", GetTheme().accent, {});
  kit::AddLabel(badge->transform(), "Points", Stretched(), "X2", {.fontSize = kBadgeFontSize});
  AddPop(badge->gameObject(), "PlayCircleAnim", 1.35f);
  // Switched off once its label and animator are in place; it stays hidden until something
  // activates the returned object.
  badge->gameObject().SetActive(false);
  return &badge->gameObject();
}

Image* AddColorSwatch(Transform& hud, Colors color) {
  Image* swatch = kit::AddImage(hud, "colorInfo", kit::At(kit::kTopLeft, kColorInfoPosition, kit::Square(kColorInfoSize)),
                                "art/ui/color_indicator.svg", GetTheme().Of(color));
  // As a child of the swatch the mark bounces with it. Tint and mark are both picked from `color`
  // here, so a later colour change has to replace both.
  kit::AddImage(swatch->transform(), "Mark", Stretched(kColorInfoSize * 0.28f), ColorMarkSprite(color));
  AddPop(swatch->gameObject(), "ColorChange", 1.3f);
  return swatch;
}

}  // namespace plumora::play_scene
