#include "scenes/kit/backdrop.h"

#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace plumora::kit {

GameObject* BuildBackdrop(Engine& engine) {
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  // No glow: menus have no bright layer for it to spread.
  camera->AddComponent<Camera>(CameraDef{.backgroundColor = GetTheme().sky});
  GameObject* sky = engine.CreateObject("Sky");
  sky->transform().SetPosition({0, 0, 10});
  // The tile has its own stars; each layer over the whole screen costs a software
  // renderer about as much as the rest of a menu, so there is one.
  sky->AddComponent<SpriteRenderer>(
      SpriteRendererDef{.sprite = Sprite::Load("art/scenery/bg_tile.svg"), .renderer = {.sortingLayer = -2}});
  return camera;
}

}  // namespace plumora::kit
