#pragma once
// Small builders the play scenes' templates share: child objects, pictures, colour marks and
// one-shot bursts, written as data the way a scene file lists them.
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/particle_system.h"

namespace plumora {

class GameObject;
class SpriteRenderer;

namespace play_scene {

/// A child of `parent` at a local position, rotation and scale.
GameObject& AddChild(GameObject& parent, std::string_view name, Vec3 position = {}, float rotation = 0,
                     Vec3 scale = {1, 1, 1});
/// A picture on `object`, `size` world units at scale 1, in a sorting layer of the world.
SpriteRenderer* AddPicture(GameObject& object, std::string_view path, Vec2 size, int sortingLayer,
                           int orderInLayer = 0);
/// A child "Mark" of `parent` showing Pink's mark until its part is painted.
SpriteRenderer* AddMark(GameObject& parent, Vec3 position, float size, int sortingLayer, int orderInLayer);
/// A one-shot burst of `count` particles of `sprite` on `object`, waiting to be played.
ParticleSystem* AddBurst(GameObject& object, std::string_view sprite, int count, ParticleRange speed,
                         ParticleRange size, float lifetime, Color color);

}  // namespace play_scene
}  // namespace plumora
