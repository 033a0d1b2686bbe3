/*
 * Builds a grid of skin buttons from the progress store and carries a tap through to a selection
 * or a purchase. Start fills the grid, and each button's listener hands the skin's ID and its own
 * object to ClickedOnSkinButton, which moves the selection or opens the buy panel and arms its
 * confirm button with FinalizePurchase. Both ways end in ChangeSelectedSkin, which uses
 * SelectedSkinObject to find the button whose highlight must go. DisplaySkins adds to
 * unlockedSkinsCounter and to the list without clearing either, so it must run once per shop.
 */
#include "menus/skin_shop.h"

#include <string>

#include "common/my_utils.h"
#include "common/scene_names.h"
#include "platform/core/engine.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "services/achievements_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {

/// The parts of one skin button, found by the template's child indices.
struct SkinButtonParts {
  Image* background = nullptr;
  GameObject* selectionMark = nullptr;
  Image* picture = nullptr;
  // Sits on the same object as the picture, so renaming or hiding one affects the other.
  Button* button = nullptr;
  Text* label = nullptr;
  GameObject* priceMark = nullptr;
};

// Turns the template's child order into named parts. The indices are used nowhere else in these
// functions, so a change of the template's layout has to be matched here.
SkinButtonParts PartsOf(GameObject& skinButton) {
  const Transform& root = skinButton.transform();
  // The counts are checked before the indexing below, which relies on them.
  PLUMORA_ASSERT(root.ChildCount() >= 3 && root.Child(2).ChildCount() >= 1 && root.Child(2).Child(0).ChildCount() >= 2,
                 "The skin template needs background, mark and button, and label and price mark under the button.");
  const Transform& tag = root.Child(2).Child(0);
  SkinButtonParts parts{.background = root.Child(0).gameObject().GetComponent<Image>(),
                        .selectionMark = &root.Child(1).gameObject(),
                        .picture = root.Child(2).gameObject().GetComponent<Image>(),
                        .button = root.Child(2).gameObject().GetComponent<Button>(),
                        .label = tag.Child(0).gameObject().GetComponent<Text>(),
                        .priceMark = &tag.Child(1).gameObject()};
  // The two marks are addresses of existing objects and need no test; the components can be
  // missing and do.
  PLUMORA_ASSERT(parts.background != nullptr && parts.picture != nullptr && parts.button != nullptr &&
                     parts.label != nullptr,
                 "The skin template's background and button need images, its label a text.");
  return parts;
}

/// The label of an unlocked skin that is not the selected one.
void ShowChoose(Text& label) {
  // The label is hidden while its skin is selected, so it has to be switched on again. Text, size
  // and colour are set too, because a skin bought during this visit still carries its price in the
  // label.
  label.gameObject().SetActive(true);
  label.SetText("CHOOSE");
  label.rectTransform().anchoredPosition.x = 32;
  label.SetFontSize(30);
  label.SetColor(SkinShop::kChooseColor);
}

void PlayUISound() {
  // Without an audio manager the click is dropped and the caller carries on.
  if (Music* music = Music::instance.Get()) music->PlayUISound();
}

std::string Grouped(int value) { return MyUtils::NiceFormatNumbers(std::to_string(value)); }

}  // namespace

void SkinShop::Start() {
  DisplaySkins();
  if (const MainGameManager* store = MainGameManager::instance.Get()) DisplayCurrency(store->GetCurrency());
}

void SkinShop::DisplaySkins() {
  const MainGameManager* store = MainGameManager::instance.Get();
  RectTransform* list = listLevel.Get();
  if (store == nullptr || list == nullptr) {
    Log::Error("skin shop: no progress store or no list to show the skins in");
    return;
  }
  Engine& engine = gameObject().GetEngine();
  // One character per skin, read by position: with "101" the first and third skins are unlocked.
  const std::string& unlocked = store->GetUnlockedSkins();
  const std::vector<Skin>& skins = store->skins;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const Skin& skin = skins[i];
    GameObject* copy = engine.Instantiate(skinTemplate, &list->transform());
    copy->SetName(std::to_string(skin.ID));
    const SkinButtonParts parts = PartsOf(*copy);
    parts.button->gameObject().SetName("ClickedOnSkinButton." + std::to_string(skin.ID));
    // The listener outlives this loop, so it keeps handles to the shop and the button and tests
    // both at the tap, and it copies the ID instead of referring to the loop's skin.
    parts.button->onClick.AddListener([shop = Ref<SkinShop>(this), id = skin.ID, object = Ref<GameObject>(copy)] {
      if (SkinShop* s = shop.Get(); s != nullptr && object) s->ClickedOnSkinButton(id, *object.Get());
    });

    parts.picture->SetSprite(skin.complete);
    parts.background->SetColor(originalSkinBackgroundColor);
    // A string shorter than the catalogue leaves the skins past its end locked, and the length
    // test keeps the index in range.
    if (i < unlocked.size() && unlocked[i] == '1') {
      parts.picture->SetColor(unlockedButtonColor);
      ++unlockedSkinsCounter;
      ShowChoose(*parts.label);
      parts.priceMark->SetActive(false);
      parts.selectionMark->SetActive(false);
      // Tested only among unlocked skins: a stored selection that is locked gets no mark, and
      // SelectedSkinObject stays empty, which ChangeSelectedSkin allows for.
      if (store->GetSelectedSkin() == skin.ID) {
        SelectedSkinObject = copy;
        parts.selectionMark->SetActive(true);
        parts.label->gameObject().SetActive(false);
        parts.background->SetColor(selectedSkinBackgroundColor);
      }
    } else {
      parts.picture->SetColor(lockedButtonColor);
      parts.label->gameObject().SetActive(true);
      parts.priceMark->SetActive(true);
      parts.selectionMark->SetActive(false);
      const std::string price = Grouped(skin.cost);
      parts.label->SetText(price);
      // Longer prices get smaller type, and the separators count too: "1'250" has 5 characters and
      // gets 45 - 10 = 35.
      parts.label->SetFontSize(45 - 2 * static_cast<int>(price.size()));
    }

    // Three columns pinned to the list's top-left, top-centre and top-right.
    const int column = static_cast<int>(i % 3);
    // Skins fill the grid row by row: index 4 lands in column 1 of row 1.
    const int row = static_cast<int>(i / 3);
    constexpr float kColumnAnchor[] = {0, 0.5f, 1};
    auto* place = copy->GetComponent<RectTransform>();
    place->anchorMin = place->anchorMax = {kColumnAnchor[column], 1};
    // The right column hangs on the right edge, so its inset is negative to point inwards.
    const float x = column == 0 ? xDisplacement : column == 1 ? 0 : -xDisplacement;
    // Negative y runs down from the list's top. The extra half puts the button at the middle of
    // its row: row 0 at -0.5 and row 1 at -1.5 row heights.
    place->anchoredPosition = {x, -yDisplacement * (static_cast<float>(row) + 0.5f)};
  }
  // Whole-number division drops the started row and the 1 brings it back: 20 skins give 6 + 1 = 7
  // rows.
  const float rows = static_cast<float>(skins.size() / 3 + 1);
  list->sizeDelta.y = yDisplacement * rows;
  // Comes after the loop, when the unlocked skins have been counted.
  ShowCounter();
}

void SkinShop::DisplayCurrency(int val) {
  if (Text* text = currencyText.Get()) text->SetText(Grouped(val));
}

void SkinShop::ClickedOnSkinButton(int clickedSkinID, GameObject& skinButtonObject) {
  PlayUISound();
  MainGameManager* store = MainGameManager::instance.Get();
  if (store == nullptr) return;
  // The ID is used as an index into the catalogue below, while the grid took its prices by
  // position. Shown and charged price agree as long as a skin's ID is its position.
  PLUMORA_ASSERT(clickedSkinID >= 0 && static_cast<std::size_t>(clickedSkinID) < store->skins.size(),
                 "Skin buttons carry the IDs of the catalogue's skins.");
  if (!store->IsSkinUnlocked(clickedSkinID)) {
    const int cost = store->skins[static_cast<std::size_t>(clickedSkinID)].cost;
    // A balance equal to the cost is enough.
    if (store->GetCurrency() < cost) {
      Log::Info("Not Enough Money!");
      return;
    }
    if (Text* price = buyPanelPriceSkin.Get()) price->SetText(std::to_string(cost));
    ShowBuyPanel(true);
    if (Button* confirm = buyButton.Get()) {
      // One confirm button serves the whole grid. Without this, tapping skin 3, closing the panel
      // and then confirming skin 5 would run the purchase of both.
      confirm->onClick.RemoveAllListeners();
      confirm->onClick.AddListener([shop = Ref<SkinShop>(this), cost, clickedSkinID,
                                    object = Ref<GameObject>(&skinButtonObject)] {
        if (SkinShop* s = shop.Get(); s != nullptr && object) s->FinalizePurchase(cost, clickedSkinID, *object.Get());
      });
    }
    return;
  }
  // A tap on the skin already selected ends here with just the click.
  if (store->GetSelectedSkin() != clickedSkinID) ChangeSelectedSkin(clickedSkinID, skinButtonObject);
}

void SkinShop::ShowBuyPanel(bool show) {
  if (GameObject* panel = buyPanel.Get()) panel->SetActive(show);
}

void SkinShop::FinalizePurchase(int cost, int clickedSkinID, GameObject& skinButtonObject) {
  // Closed before the checks, so the panel goes away even when the purchase fails.
  ShowBuyPanel(false);
  MainGameManager* store = MainGameManager::instance.Get();
  if (store == nullptr) return;
  // The panel only opens with the coins at hand; should they be gone all the same, the
  // skin stays locked rather than being given away.
  if (!store->WithDrawMoney(cost)) {
    Log::Info("Not Enough Money!");
    return;
  }
  store->UnlockSkin(clickedSkinID);
  ChangeSelectedSkin(clickedSkinID, skinButtonObject);
  // Read after the withdrawal, so the new balance is shown.
  DisplayCurrency(store->GetCurrency());
  PlayUISound();
  if (Music* music = Music::instance.Get()) music->PlayGenericSound(music->buyBird_Sfx, {0, 0, 0});
  ++unlockedSkinsCounter;
  ShowCounter();
  AchievementsManager::ReportGroup(EAchievements::Skin1, 1, false);
}

void SkinShop::ChangeSelectedSkin(int newSkinID, GameObject& newSelectedSkin) {
  // The old button is reset before the new one is dressed. If both are the same object, it still
  // ends up with the selected look.
  if (GameObject* old = SelectedSkinObject.Get()) {
    const SkinButtonParts parts = PartsOf(*old);
    parts.selectionMark->SetActive(false);
    ShowChoose(*parts.label);
    parts.background->SetColor(originalSkinBackgroundColor);
  }
  const SkinButtonParts parts = PartsOf(newSelectedSkin);
  // The picture's tint and the price mark matter for a skin just bought, which still has its
  // locked look; for one unlocked earlier they change nothing.
  parts.picture->SetColor(unlockedButtonColor);
  parts.label->gameObject().SetActive(false);
  parts.priceMark->SetActive(false);
  parts.selectionMark->SetActive(true);
  SelectedSkinObject = &newSelectedSkin;
  parts.background->SetColor(selectedSkinBackgroundColor);
  if (MainGameManager* store = MainGameManager::instance.Get()) store->SetSelectedSkin(newSkinID);
}

void SkinShop::GoToMainMenu() {
  PlayUISound();
  LoadScene(scenes::kMenu);
}

void SkinShop::ShowCounter() {
  const MainGameManager* store = MainGameManager::instance.Get();
  // Without a store the total reads 0.
  const std::size_t skins = store != nullptr ? store->skins.size() : 0;
  if (Text* text = unlockedSkinsText.Get()) text->SetText(std::to_string(unlockedSkinsCounter) + "/" + std::to_string(skins));
}

}  // namespace plumora
