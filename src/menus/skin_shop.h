#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/template.h"

namespace plumora {

class Button;
class GameObject;
class RectTransform;
class Text;

/// The skin shop ("SkinShop"): a scrolling grid of three columns with one button per skin of
/// the catalogue, built at the first frame from the progress store. A locked skin shows its
/// price and, when the player has the coins, opens the buy panel, whose confirm button buys
/// the skin tapped last: the coins go, the skin is unlocked and selected. An unlocked skin
/// shows "CHOOSE" and is selected by a tap; the selected one shows its mark on the
/// highlighted background. The coins and the skins are changed only through the progress
/// store.
///
/// The skin button template's parts by child index: 0 the background image, 1 the selection
/// mark, 2 the button whose image is the skin's picture; under 2, child 0 holds the label
/// (child 0: the price or "CHOOSE") and the price mark beside a price (child 1).
class SkinShop : public Behaviour {
 public:
  /// "CHOOSE" in pure green moved 10 % towards black.
  static constexpr Color kChooseColor{0, 0.9f, 0, 1};

  /// The scroll list's content: the buttons are made under it, its height fits them.
  Ref<RectTransform> listLevel;
  /// Tints of a locked and an unlocked skin's picture.
  Color lockedButtonColor{};
  Color unlockedButtonColor{};
  /// The skin button (layout above).
  Template skinTemplate;
  /// Unlocked skins out of all, "3/20".
  Ref<Text> unlockedSkinsText;
  /// The coin balance, grouped ("1'250").
  Ref<Text> currencyText;
  /// Height of one grid row and the inset of the outer columns, in UI units.
  float yDisplacement = 0;
  float xDisplacement = 0;
  /// Backgrounds of the selected skin's button and of every other.
  Color selectedSkinBackgroundColor{};
  Color originalSkinBackgroundColor{};
  /// The purchase confirmation, its confirm button and the price it shows.
  Ref<GameObject> buyPanel;
  Ref<Button> buyButton;
  Ref<Text> buyPanelPriceSkin;

  /// Builds the grid: a button per skin in catalogue order, three to a row.
  void DisplaySkins();
  /// Shows `val` coins, grouped.
  void DisplayCurrency(int val);
  /// A tap on skin `clickedSkinID`'s button `skinButtonObject`: the buy panel for a locked
  /// skin the player can pay for, the selection for an unlocked one.
  void ClickedOnSkinButton(int clickedSkinID, GameObject& skinButtonObject);
  void ShowBuyPanel(bool show);
  /// The confirm button: pays `cost`, unlocks and selects the skin, shows the new balance.
  void FinalizePurchase(int cost, int clickedSkinID, GameObject& skinButtonObject);
  /// Moves the selection mark and the highlight to `newSelectedSkin` and stores the choice.
  void ChangeSelectedSkin(int newSkinID, GameObject& newSelectedSkin);
  /// The back button: to the main menu.
  void GoToMainMenu();

 protected:
  void Start() override;

 private:
  void ShowCounter();

  Ref<GameObject> SelectedSkinObject;
  int unlockedSkinsCounter = 0;
};

}  // namespace plumora
