#pragma once
// The pieces both play scenes (the endless run and the levels) are made of: the camera with
// its sky, the colour materials, the bird's body and the ring's hoop. Each mode puts its own
// behaviours on them, so neither mode needs the other.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "common/colors.h"
#include "platform/core/handle.h"
#include "platform/render/material.h"

namespace plumora {

class Engine;
class GameObject;
class Image;
class Materials;
class ParticleSystem;
class SpriteRenderer;
class Transform;

namespace play_scene {

/// A material of one of the game's four colours.
std::shared_ptr<Material> ColorMaterial(int color, std::string_view use);
/// The per-colour materials of the palette.
Materials* BuildMaterials(Engine& engine);
/// The main camera, tagged "MainCamera", a little ahead of the bird's start, with the night
/// sky riding along behind everything.
GameObject* BuildPlayCamera(Engine& engine);

/// A quick swell and settle of a HUD widget on `trigger`: the badge and the swatch say
/// "changed" without a word.
void AddPop(GameObject& object, const char* trigger, float peak);

/// The look of the bird that a mode's controller drives.
struct BirdParts {
  std::array<std::shared_ptr<Material>, kColorCount> wingMaterials{};
  SpriteRenderer* backWing = nullptr;
  SpriteRenderer* frontWing = nullptr;
  SpriteRenderer* body = nullptr;
  /// The combo effects, hidden until a combo shows them.
  ParticleSystem* smoke = nullptr;
  ParticleSystem* sparks = nullptr;
  ParticleSystem* fire = nullptr;
  /// The burst of each colour change.
  ParticleSystem* changeColor = nullptr;
};
/// Makes `bird` the bird: tag "Player", the bird's layer and start, a dynamic body and its
/// round collider, an animator, the classic bird's body between two wings tagged "Wings"
/// (with their Wings behaviours) in the start colour, and its effects.
BirdParts BuildBirdParts(GameObject& bird);
/// Hands the parts to a mode's bird controller, whose fields are named alike in both modes.
template <typename Bird>
void WireBirdParts(Bird& bird, const BirdParts& parts) {
  bird.wingMaterials = parts.wingMaterials;
  bird.wing1 = parts.backWing;
  bird.wing2 = parts.frontWing;
  bird.smoke = parts.smoke;
  bird.sparks = parts.sparks;
  bird.fire = parts.fire;
  bird.changeColor = parts.changeColor;
}

/// The HUD's multiplier badge ("X2", popping on "PlayCircleAnim"), hidden until a combo.
GameObject* AddMultiplierBadge(Transform& hud);
/// The HUD's swatch of the bird's colour with its shape mark, popping on "ColorChange".
Image* AddColorSwatch(Transform& hud, Colors color);

/// The pictures of a hoop.
struct HoopArt {
  const char* back;
  const char* front;
};
/// What a ring behaviour paints and plays.
struct HoopParts {
  /// The hoop's child that carries the pictures, at the drawn size.
  GameObject* hoop = nullptr;
  SpriteRenderer* top = nullptr;
  SpriteRenderer* bottom = nullptr;
  SpriteRenderer* mark = nullptr;
  /// The scoring effects; the last is the clean-pass one.
  std::vector<GameObject*> particleEffects;
};
/// Makes `root` a ring's hoop: its start width, the solid rim at both ends, a hidden guide
/// line and the back and front halves with the colour mark and the scoring effects.
HoopParts BuildHoopParts(GameObject& root, const HoopArt& art);
/// Adds a ring's two triggers, above and below its plane (the lower one tagged
/// "DownTrigger"), each carrying a `T`.
template <typename T>
void AddHoopTriggers(GameObject& root);

/// The triggers' make, for AddHoopTriggers.
GameObject& AddHoopTrigger(GameObject& root, bool lower);

template <typename T>
void AddHoopTriggers(GameObject& root) {
  AddHoopTrigger(root, false).AddComponent<T>();
  AddHoopTrigger(root, true).AddComponent<T>();
}

}  // namespace play_scene
}  // namespace plumora
