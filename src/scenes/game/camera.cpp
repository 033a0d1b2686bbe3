#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "run/camera_follow.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace game_tuning;

GameObject* BuildCamera(Engine& engine) {
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({kBirdStart.x + kCameraLeadX, 0, kCameraZ});
  camera->AddComponent<Camera>(CameraDef{.orthographicSize = kCameraHalfHeight,
                                         .backgroundColor = GetTheme().sky,
                                         .postProcessing = PostProcessingProfile::Create()});
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->shakeAmt = kShakeAmount;
  follow->lengthShake = kShakeLength;

  // The night sky rides with the camera, so the run never flies off its edge.
  GameObject* sky = engine.CreateObject("Sky", &camera->transform());
  sky->transform().SetLocalPosition({0, 0, -kCameraZ});
  sky->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/scenery/bg_tile.svg"),
                                                      .renderer = {.sortingLayer = kBackdropSorting}});
  return camera;
}

}  // namespace plumora::game_scene
