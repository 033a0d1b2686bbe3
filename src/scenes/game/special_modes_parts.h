#pragma once
// The parts of the bird's special modes in the "Game" recipe: the bird's ship, magnet
// waves and effects, the blocking borders on the camera, and their HUD.
#include <string>
#include <string_view>

namespace plumora {

class BlockBorders;
class Engine;
class GameObject;
class PlayerController;
class Transform;
enum class EPowerUps : int;

namespace game_scene {

/// The bird's ship picture with its exhaust and tilt, the magnet's waves and field, and the
/// burst's streaks, wired into `player`; all hidden until their mode starts.
void AddSpecialModeParts(GameObject& bird, PlayerController& player);
/// The blocking borders riding on the camera: the trigger region and the two bars.
BlockBorders* BuildBlockBorders(Engine& engine, GameObject& camera);
/// The burst gauge, the slow-motion button and counter, the borders' warning sign and
/// counter, and the ship's hint, wired into the bird (and its borders, if it has them).
void BuildSpecialModesHud(Engine& engine, Transform& hud, PlayerController& bird);
/// The power-up badge `name` ("burst_recharge", ...) at the level bought of `which`.
std::string PowerUpPicture(std::string_view name, EPowerUps which);

}  // namespace game_scene
}  // namespace plumora
