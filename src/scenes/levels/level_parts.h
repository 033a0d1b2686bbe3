#pragma once
// The pieces a level scene is assembled from, one builder per file.
#include "levels/level_file.h"

namespace plumora {

class Engine;
class GameObject;
class Levels_FinishLine;
class Levels_GameManager;
class LevelsPlayer;
class Transform;

namespace level_scene {

/// The bird in the level's start colour, wearing the selected skin.
LevelsPlayer& BuildLevelBird(Engine& engine, Colors startColor);
/// The rings in flight order, handed to the colour walk, and the coins.
void BuildCourse(Engine& engine, const LevelLayout& level);
/// The finish line at the level's end.
Levels_FinishLine& BuildFinishLine(Engine& engine, const LevelLayout& level);
/// The two background pieces and the scenery pictures.
void BuildBackground(Engine& engine, const LevelLayout& level);
/// The HUD during play, wired into the level manager.
void BuildLevelHud(Engine& engine, Transform& canvas, Levels_GameManager& manager, const LevelLayout& level);
/// The revive offer, the game-over, pause and completion panels.
void BuildLevelPanels(Engine& engine, Transform& canvas, Levels_GameManager& manager, Levels_FinishLine& finish);

}  // namespace level_scene
}  // namespace plumora
