#pragma once
// The pieces the "Game" recipe assembles, one builder per file, so that course objects,
// scenery and special modes can be added beside them.
#include <memory>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

namespace plumora {

class Engine;
class GameManager;
class GameObject;
class Materials;
class PlayerController;
class Template;
class Transform;

namespace game_scene {

/// The main camera, tagged "MainCamera", following the bird, with the sky behind it.
GameObject* BuildCamera(Engine& engine);
/// The object tagged "Managers" with the run manager and the spawner.
GameManager* BuildManagers(Engine& engine);
/// The bird: body, two wings, combo effects, colour-change burst, physics.
const Template& BirdTemplate();
/// The run's HUD, wired into the run manager; the bird gets the colour indicator's animator.
void BuildHud(Engine& engine, Transform& canvas, GameManager& manager, PlayerController& bird);
/// The panels of the run's end and the pause menu over the HUD, wired into the run manager
/// and its buttons.
void BuildPanels(Engine& engine, Transform& canvas, GameManager& manager);

}  // namespace game_scene
}  // namespace plumora
