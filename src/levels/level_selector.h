#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/template.h"

namespace plumora {

class Button;
class GameObject;
class Text;
class Transform;

/// The scene "LevelSelector": one button per level of the catalogue in a grid of three
/// columns, showing each level finished, unlocked, locked or (the one level named by the
/// stored "levelIdAd") offered for a rewarded video; a tap on an unlocked level opens its
/// description, whose OK starts it. Finishing the level before "levelIdAd" unlocks that one
/// for free the next time the grid is built, and the counter moves on.
class LevelSelector : public Behaviour {
 public:
  /// The next level to unlock, read at the first frame.
  int levelIdAd = 1;
  /// The buttons' parent (scene-set, as the rest).
  Ref<GameObject> listLevel;
  Color lockedButtonColor{};
  Color unlockedButtonColor{};
  Color doneLevelButtonColor{};
  Color adButtonColor{};
  Ref<GameObject> descriptionLevelPanel;
  Ref<Button> okButton;
  Ref<Text> descriptionLevel;
  Ref<Text> currencyText;
  /// One level button: a button with an image and an animator, whose children are 0 the
  /// number, 1 the finished mark, 2 the lock and 3 the video icon.
  Template levelButtonTemplate;

  /// Builds the grid from the catalogue and the stored progress.
  void DisplayLevels();
  void DisplayCurrency(int val);
  /// Opens the description of level `levelID` when it is unlocked; nothing otherwise.
  void ClickedOnLevelButton(int levelID);
  /// The offered level's button: the rewarded video that unlocks it.
  void ClickedOnLevelAdButton();
  void DeactivateDescriptionPanel();
  /// Starts level `levelID` at time scale 1. A level file that the game refuses leaves the
  /// player here, after one error line.
  void ClickedOnGoToLevel(int levelID);
  void GoToMainMenu();

 protected:
  void Start() override;
};

}  // namespace plumora
