/*
 * Turns the shared play camera into the run's camera by adding following and shake settings.
 */
#include "platform/core/engine.h"
#include "run/camera_follow.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/play/play_parts.h"

namespace plumora::game_scene {

using namespace game_tuning;

GameObject* BuildCamera(Engine& engine) {
  GameObject* camera = play_scene::BuildPlayCamera(engine);
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->shakeAmt = kShakeAmount;
  follow->lengthShake = kShakeLength;
  // The scene recipe dereferences this object's Camera component and parents the blocking borders
  // to it.
  return camera;
}

}  // namespace plumora::game_scene
