/*
 * Wraps object and component creation in short calls, so that templates read as lists of parts.
 * AddChild makes an object under a parent, AddPicture and AddBurst put a component on an object
 * that already exists, and AddMark does both. Whatever they return belongs to the object it was
 * created on, and callers keep it just to adjust or play the part later.
 */
#include "scenes/play/pieces.h"

#include <string>

#include "common/colors.h"
#include "course/color_mark.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/play/play_tuning.h"

namespace plumora::play_scene {

GameObject& AddChild(GameObject& parent, std::string_view name, Vec3 position, float rotation, Vec3 scale) {
  GameObject* child = parent.GetEngine().CreateObject(std::string(name), &parent.transform());
  child->transform().SetLocalPosition(position);
  child->transform().SetLocalRotation(rotation);
  child->transform().SetLocalScale(scale);
  return *child;
}

SpriteRenderer* AddPicture(GameObject& object, std::string_view path, Vec2 size, int sortingLayer, int orderInLayer) {
  return object.AddComponent<SpriteRenderer>(SpriteRendererDef{
      .sprite = Sprite::Load(path),
      .renderer = {.sortingLayer = sortingLayer, .orderInLayer = orderInLayer},
      .size = size});
}

// The renderer is created without a sprite, and PaintColorMark then dresses it, so it must run
// after the component exists.
SpriteRenderer* AddMark(GameObject& parent, Vec3 position, float size, int sortingLayer, int orderInLayer) {
  GameObject& mark = AddChild(parent, "Mark", position);
  SpriteRenderer* renderer = mark.AddComponent<SpriteRenderer>(SpriteRendererDef{
      .renderer = {.sortingLayer = sortingLayer, .orderInLayer = orderInLayer}, .size = Vec2{size, size}});
  PaintColorMark(renderer, static_cast<int>(Colors::Pink));
  return renderer;
}

// The tint sits in the start colour, while the white gradient only fades the alpha from 1 to 0.
// Lifetimes vary from 60 percent up to the full value: 0.45 gives 0.27 to 0.45 seconds. The
// particle limit equals the count, so there is room for exactly one burst at a time.
ParticleSystem* AddBurst(GameObject& object, std::string_view sprite, int count, ParticleRange speed,
                         ParticleRange size, float lifetime, Color color) {
  return object.AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load(sprite),
      .renderer = {.sortingLayer = play_tuning::kEffectsSorting},
      .duration = lifetime,
      .looping = false,
      .playOnAwake = false,
      .startLifetime = {lifetime * 0.6f, lifetime},
      .startSpeed = speed,
      .startSize = size,
      .startColor = color,
      .colorOverLifetime = Gradient::Between(Color{1, 1, 1, 1}, Color{1, 1, 1, 0}),
      .endSizeScale = 0.4f,
      .shape = ParticleShape::Circle,
      .shapeRadius = 0.2f,
      .rateOverTime = 0,
      .bursts = {{.time = 0, .count = count}},
      .maxParticles = count});
}

}  // namespace plumora::play_scene
