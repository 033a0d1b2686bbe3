#pragma once
// The panels both play scenes show over a stopped run or level: the pause panel with the
// sound settings, and the result rows of the game-over and completion panels. Each mode adds
// its own ways out and wires the buttons to its own controller.
#include <functional>

namespace plumora {

class Button;
class GameObject;
class Text;
class Transform;

namespace play_scene {

/// The pause panel and its resume button.
struct PausePanel {
  GameObject* panel;
  Button* resume;
};

/// The pause panel "pause_Panel" with the music, sound and vibration settings of the menu
/// and a resume button "PauseGame"; the mode adds its ways out below them.
PausePanel AddPausePanel(Transform& root, std::function<void()> onResume);
/// The coin row "normalCoinObject" of a result panel: a coin and the collected count
/// "newCollectedCoin_Ref", placed by the coin so the mode can move it aside.
Text* AddCoinRow(Transform& panel);
/// The double-coin offer "doubleCoinVideoButton" beside the coin row, hidden until offered.
GameObject* AddDoubleCoinButton(Transform& panel, std::function<void()> onClick);

}  // namespace play_scene
}  // namespace plumora
