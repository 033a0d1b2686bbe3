// The blocking borders ride on the camera, so they always frame the view: the trigger
// region over the view's middle, and the two spiked bars waiting just beyond its edges.
#include <string>

#include "common/canvas_reference.h"
#include "common/physics_layers.h"
#include "course/block_borders.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "scenes/play/pieces.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/special_modes_parts.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

/// A bar on an edge: `side` 1 at the top (the bottom bar's art flipped), -1 at the bottom.
GameObject& AddBar(GameObject& borders, BlockBorders& owner, const char* name, float side) {
  GameObject& bar = AddChild(borders, name, {0, side * kBorderOpenY, 0}, 0, {1, -side, 1});
  AddPicture(bar, "art/course/border_bar.svg", kBorderBarSize, kCourseFrontSorting, 5);
  bar.AddComponent<BoxCollider2D>(kBorderHitSize, ColliderDef{.offset = {0, kBorderHitOffset}});
  bar.SetLayer(kPassedLayer);
  bar.AddComponent<BlockBorderBar>()->owner = &owner;
  return bar;
}

/// Both bars slide from `from` to `to` (heights of the top bar; the bottom one mirrors it).
AnimationClip Slide(float from, float to, float seconds, Ease ease, const char* sound) {
  AnimationClip clip(seconds);
  clip.AddTween({.path = "BlockUp", .property = AnimatedProperty::LocalPosition, .from = Vec3{0, from, 0},
                 .to = Vec3{0, to, 0}, .duration = seconds, .ease = ease})
      .AddTween({.path = "BlockDown", .property = AnimatedProperty::LocalPosition, .from = Vec3{0, -from, 0},
                 .to = Vec3{0, -to, 0}, .duration = seconds, .ease = ease})
      .AddEvent(0, sound);
  return clip;
}

void AddBarAnimations(GameObject& object, BlockBorders& borders) {
  object.AddComponent<Animator>()
      ->AddState({.name = "Open"})
      .AddState({.name = "Closing",
                 .clip = Slide(kBorderOpenY, kBorderClosedY, kBorderInSeconds, Ease::EaseOut, "PlaySoundEffect_IN")})
      .AddState({.name = "Opening",
                 .clip = Slide(kBorderClosedY, kBorderOpenY, kBorderOutSeconds, Ease::EaseIn, "PlaySoundEffect_OUT")})
      .AddTransition({.to = "Closing", .trigger = "IN_Block"})
      .AddTransition({.to = "Opening", .trigger = "OUT_Block"})
      .BindEvent("PlaySoundEffect_IN", &borders, &BlockBorders::PlaySoundEffect_IN)
      .BindEvent("PlaySoundEffect_OUT", &borders, &BlockBorders::PlaySoundEffect_OUT);
  borders.bordersAnimator = object.GetComponent<Animator>();
}

}  // namespace

BlockBorders* BuildBlockBorders(Engine& engine, GameObject& camera) {
  GameObject* object = engine.CreateObject("BlockBorders", &camera.transform());
  // In the plane of the course, whatever the camera's distance.
  object->transform().SetLocalPosition({0, 0, -kCameraZ});
  const float viewWidth = 2 * kCameraHalfHeight * kCanvasReference.x / kCanvasReference.y;
  object->AddComponent<BoxCollider2D>(Vec2{viewWidth, 2 * kBorderRegionHalfHeight}, ColliderDef{.isTrigger = true});
  auto* borders = object->AddComponent<BlockBorders>();
  borders->blockUp = &AddBar(*object, *borders, "BlockUp", 1);
  borders->blockDown = &AddBar(*object, *borders, "BlockDown", -1);
  AddBarAnimations(*object, *borders);
  return borders;
}

}  // namespace plumora::game_scene
