// The power-up upgrade screen of the menu: the list of the eight power-ups, the detail panel
// of one, and buying its next level.
#include <cstdio>
#include <string>

#include "common/my_utils.h"
#include "common/scene_refs.h"
#include "menus/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/spark_burst.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "progress/power_ups_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {

// Height of the detail panel's background, and of its max-level look.
constexpr float kPanelHeight = 600;
constexpr float kMaxLevelPanelHeight = 500;

// Where a list row keeps its parts (child indices).
constexpr int kRowIcon = 0;
constexpr int kRowTitle = 1;
constexpr int kRowLevel = 2;
constexpr int kRowValue = 3;
// This is the highest child index, and SetUpPowerUpDetails uses it to check that a row has all its
// parts. A part added after it must take over that check.
constexpr int kRowMaxMark = 4;

// Takes the number as the player reads it. Callers add one to the stored level, so level 0 reads
// "LV: 1".
std::string LevelText(int level) { return "LV: " + std::to_string(level); }

// With no image or no picture for this level, whatever is on screen stays.
void ShowPicture(Image* image, const PowerUpsManager& manager, int idx, int level) {
  if (const SpriteAsset* picture = manager.Picture(idx, level); image != nullptr && picture != nullptr) {
    image->SetSprite(*picture);
  }
}

// There is no range check here, so `level` must be a valid index. The panel reads up to
// `currentLevel + 1` below the maximum, so a power-up needs `maxLevel + 1` values.
float Value(const PowerUp& info, int level) { return info.powerUpValues[static_cast<std::size_t>(level)]; }

// The text of the first text under `parent`'s child `index`.
Text* ChildText(Transform& row, int index) {
  if (index >= row.ChildCount()) return nullptr;
  Transform& holder = row.Child(index);
  // A text on the holder itself wins; otherwise only its first child is tried, not deeper or later
  // ones.
  if (auto* own = holder.gameObject().GetComponent<Text>()) return own;
  return holder.ChildCount() > 0 ? holder.Child(0).gameObject().GetComponent<Text>() : nullptr;
}

void SetHeight(RectTransform* rect, float height) {
  if (rect != nullptr) rect->SetSizeWithCurrentAnchors({rect->Size().x, height});
}

void SetRectActive(const Ref<RectTransform>& rect, bool active) { SetObjectActive(rect, active); }

void PlayUISound() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
}

}  // namespace

// A "%" postfix marks a value stored as a fraction: 0.25 becomes "25%", while 1.5 with "s" stays
// "1.5s". Seven significant digits are about what a float holds, so "%.7g" hides rounding noise
// and drops trailing zeros.
std::string UIManager::ValueText(float value, std::string_view postfix) {
  const float shown = postfix == "%" ? value * 100.0f : value;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(shown));
  return digits + std::string(postfix);
}

void UIManager::ShowPowerUps(bool show) {
  PlayUISound();
  const int count = PowerUpsManager::Instance()->GetNumberOfPowerUps();
  // Rows are refilled on hiding as well as on showing, and before the panel is switched.
  for (int i = 0; i < count; ++i) SetUpPowerUpDetails(i);
  SetActive(powerUpsScrollPanel, show);
}

void UIManager::SetUpPowerUpDetails(int idx) {
  const PowerUpsManager& manager = *PowerUpsManager::Instance();
  const PowerUp* info = manager.GetPowerUp(idx);
  RectTransform* content = Content_Directory.Get();
  // Rows are matched to power-ups by position alone, so the children of the content must stand in
  // the manager's order. An index past the last row is ignored.
  if (info == nullptr || content == nullptr || idx >= content->transform().ChildCount()) return;
  Transform& row = content->transform().Child(idx);
  if (row.ChildCount() <= kRowMaxMark) return;
  ShowPicture(row.Child(kRowIcon).gameObject().GetComponent<Image>(), manager, idx, info->currentLevel);
  if (Text* title = ChildText(row, kRowTitle)) title->SetText(info->title);
  if (auto* button = row.gameObject().GetComponent<Button>()) {
    // A row is refilled many times. Without this, each refill would add a listener and one click
    // would open the panel repeatedly.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([ui = Ref<UIManager>(this), idx] {
      if (UIManager* live = ui.Get()) live->ClickPowerUpButton(idx);
    });
  }
  if (Text* level = ChildText(row, kRowLevel)) level->SetText(LevelText(info->currentLevel + 1));
  if (Text* value = ChildText(row, kRowValue)) {
    value->SetText(ValueText(Value(*info, info->currentLevel), info->valPostifx));
  }
  // The mark is never hidden again: a level once at the top stays there.
  if (info->currentLevel == info->maxLevel) row.Child(kRowMaxMark).gameObject().SetActive(true);
}

// The panel is filled before it is shown, so the previous power-up's details don't appear first.
void UIManager::ClickPowerUpButton(int idx) {
  DisplayPowerUpInformation(idx);
  ShowPowerUpOption(true);
}

void UIManager::DisplayPowerUpInformation(int idx) {
  const PowerUpsManager& manager = *PowerUpsManager::Instance();
  const PowerUp* info = manager.GetPowerUp(idx);
  if (info == nullptr) return;
  const int level = info->currentLevel;
  ShowPicture(upgradeIcon.Get(), manager, idx, level);
  SetText(upgradeDescription, info->powerUpDescription);
  SetText(upgradeCurrentLevel, LevelText(level + 1));
  SetText(upgradeCurrentValue, ValueText(Value(*info, level), info->valPostifx));
  SetHeight(powerUpOptionBackground.Get(), kPanelHeight);
  // Clears the failure note of an earlier attempt. BuyUpgrade relies on this order and shows the
  // note only after calling this method.
  SetObjectActive(upgradeFailed, false);

  // The top level has no next one, so this branch returns before the cost and the next value are
  // looked up.
  if (level >= info->maxLevel) {
    SetRectActive(maxLevelImage, true);
    SetRectActive(CostObject, false);
    SetActive(upgradeButtonObject, false);
    SetActive(bottomSection, false);
    SetHeight(powerUpOptionBackground.Get(), kMaxLevelPanelHeight);
    return;
  }
  SetActive(bottomSection, true);
  SetRectActive(maxLevelImage, false);
  SetRectActive(CostObject, true);
  // The button starts hidden and comes back only once the balance is known to cover the cost.
  SetActive(upgradeButtonObject, false);
  // `cost[n]` is the price of going from stored level n to n + 1. At level 0 the panel shows
  // `cost[0]`, "LV: 2" as the next level and `powerUpValues[1]` as its value.
  const int cost = info->cost[static_cast<std::size_t>(level)];
  SetText(upgradeCost, MyUtils::NiceFormatNumbers(std::to_string(cost)));
  SetText(upgradeNextLevel, LevelText(level + 2));
  SetText(upgradeNextValue, ValueText(Value(*info, level + 1), info->valPostifx));

  const MainGameManager* store = MainGameManager::instance.Get();
  if (store == nullptr || store->GetCurrency() < cost) return;
  SetActive(upgradeButtonObject, true);
  if (Button* button = upgradeButton.Get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([ui = Ref<UIManager>(this), idx] {
      UIManager* live = ui.Get();
      // Level and price are read again at the click instead of being captured, so the purchase
      // uses the power-up's state at that moment.
      const PowerUp* now = PowerUpsManager::Instance()->GetPowerUp(idx);
      if (live == nullptr || now == nullptr || now->currentLevel >= now->maxLevel) return;
      live->BuyUpgrade(idx, now->cost[static_cast<std::size_t>(now->currentLevel)]);
    });
  }
}

void UIManager::ShowPowerUpOption(bool show) {
  PlayUISound();
  SetActive(powerUpOptionPanel, show);
}

void UIManager::BuyUpgrade(int idx, int cost) {
  MainGameManager* store = MainGameManager::instance.Get();
  // A level is bought only with the coins for it at hand, and paid only once it is saved.
  const bool bought = store != nullptr && store->GetCurrency() >= cost && PowerUpsManager::Instance()->BuyUpgrade(idx);
  // The money goes before the refreshes below, so the balance display and the buy button's
  // visibility both reflect what is left.
  if (bought) store->WithDrawMoney(cost);
  UpdateCurrencyDisplay();
  DisplayPowerUpInformation(idx);
  SetUpPowerUpDetails(idx);
  if (!bought) {
    // This has to follow DisplayPowerUpInformation, which hides the note.
    SetObjectActive(upgradeFailed, true);
    return;
  }
  if (Music* music = Music::instance.Get()) music->PlayGenericSound(music->powerUpUpgrade, {0, 0, 0});
  if (Animator* animator = powerUpUpgradeAnimator.Get()) animator->SetTrigger("NewHighscoreTrigger");
  if (UISparkBurst* sparks = particleSystemUpgrade.Get()) sparks->Play();
}

}  // namespace plumora
