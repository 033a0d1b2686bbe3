/*
 * Builds the level grid from the progress store and takes the player from a tapped button to a
 * level scene. `Start` reads the stored ad counter first, because `DisplayLevels` compares the
 * buttons with it and may advance and save it. Progress comes as two flag strings read by
 * catalogue position, '1' meaning yes. A tap on an unlocked level opens the description panel and
 * rebinds its OK button to `ClickedOnGoToLevel`, which checks the level file before it changes the
 * scene.
 */
#include "levels/level_selector.h"

#include <string>

#include "common/scene_names.h"
#include "common/scene_refs.h"
#include "common/settings_keys.h"
#include "levels/level_file.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "services/video_ad_manager.h"

namespace plumora {

namespace {
enum ButtonChild { kNumber = 0, kDoneMark = 1, kLock = 2, kVideoIcon = 3 };
/// The grid: rows 180 apart from the list's top, columns 100 in from its sides and centred.
constexpr float kRowStep = 180;
constexpr float kColumnInset = 100;

// A child the button lacks is skipped, so a template with fewer children still builds.
void ShowChild(GameObject& button, int child, bool shown) {
  if (button.transform().ChildCount() > child) button.transform().Child(child).gameObject().SetActive(shown);
}

// A position past the end counts as not set: with "11", level 2 reads as not unlocked and not
// finished.
bool Flag(const std::string& flags, std::size_t i) { return i < flags.size() && flags[i] == '1'; }
}  // namespace

void LevelSelector::Start() {
  levelIdAd = StoredSettings::Get(keys::levelIdAd);
  Log::Info("Level ID Ad: " + std::to_string(levelIdAd));
  DisplayLevels();
  const MainGameManager* store = MainGameManager::instance.Get();
  DisplayCurrency(store != nullptr ? store->currency : 0);
}

// Adds buttons and removes none, so a second call on the same list would lay another set over the
// first.
void LevelSelector::DisplayLevels() {
  MainGameManager* store = MainGameManager::instance.Get();
  GameObject* list = listLevel.Get();
  if (store == nullptr || list == nullptr || !levelButtonTemplate.IsSet()) return;
  Engine& engine = gameObject().GetEngine();
  const std::string done = store->doneLevels;
  std::string unlocked = store->unlockedLevels;
  // The listeners hold a handle, not `this`, and test it at each click, so a click after this
  // component is gone does nothing.
  const Ref<LevelSelector> self(this);
  for (std::size_t i = 0; i < store->levels.size(); ++i) {
    const int id = store->levels[i].ID;
    const int index = static_cast<int>(i);
    GameObject* button = engine.Instantiate(levelButtonTemplate, &list->transform());
    button->SetName("ClickedOnLevelButton." + std::to_string(id));
    auto* control = button->GetComponent<Button>();
    auto* image = button->GetComponent<Image>();
    if (control != nullptr) {
      control->onClick.AddListener([self, id] {
        if (LevelSelector* s = self.Get()) s->ClickedOnLevelButton(id);
      });
    }
    if (Flag(unlocked, i)) {
      if (Flag(done, i)) {
        if (image != nullptr) image->SetColor(doneLevelButtonColor);
        ShowChild(*button, kDoneMark, true);
        // With the counter at 5 and level 4 finished, level 5 is unlocked and the counter saved as
        // 6. `unlocked` is read again because it is a copy: the next pass must see the change to
        // draw level 5 as open.
        if (levelIdAd == index + 1) {
          store->UnlockLevel(levelIdAd);
          unlocked = store->unlockedLevels;
          ++levelIdAd;
          StoredSettings::Set(keys::levelIdAd, levelIdAd);
          StoredSettings::Save();
        }
      } else if (image != nullptr) {
        image->SetColor(unlockedButtonColor);
      }
      ShowChild(*button, kNumber, true);
      if (button->transform().ChildCount() > kNumber) {
        if (auto* number = button->transform().Child(kNumber).gameObject().GetComponent<Text>()) {
          number->SetText(std::to_string(index));
        }
      }
    } else if (index == levelIdAd) {
      if (image != nullptr) image->SetColor(adButtonColor);
      ShowChild(*button, kVideoIcon, true);
      ShowChild(*button, kNumber, false);
      if (auto* animator = button->GetComponent<Animator>()) animator->SetTrigger("ActivateMotion");
      if (control != nullptr) {
        // Every button got the description listener above; it is dropped here so that this one
        // only leads to the video.
        control->onClick.RemoveAllListeners();
        control->onClick.AddListener([self] {
          if (LevelSelector* s = self.Get()) s->ClickedOnLevelAdButton();
        });
      }
    } else {
      if (image != nullptr) image->SetColor(lockedButtonColor);
      ShowChild(*button, kLock, true);
      ShowChild(*button, kNumber, false);
    }
    // Index 4 falls in column 1, row 1: anchored at the middle of the top edge, 360 below it. The
    // outer columns hang on the list's sides, so they follow its width.
    const int column = index % 3;
    const int row = index / 3;
    if (auto* rect = button->GetComponent<RectTransform>()) {
      const Vec2 anchor{0.5f * static_cast<float>(column), 1};
      rect->anchorMin = anchor;
      rect->anchorMax = anchor;
      const float x = column == 0 ? kColumnInset : column == 1 ? 0 : -kColumnInset;
      rect->anchoredPosition = {x, -kRowStep * static_cast<float>(row + 1)};
    }
  }
}

void LevelSelector::DisplayCurrency(int val) { SetText(currencyText, std::to_string(val)); }

// Locked buttons keep this listener too, so the flag is tested at the tap, against the store as it
// is then. `levelID` serves as an index here, which holds only while a level's ID equals its place
// in the catalogue.
void LevelSelector::ClickedOnLevelButton(int levelID) {
  const MainGameManager* store = MainGameManager::instance.Get();
  if (store == nullptr || levelID < 0 || !Flag(store->unlockedLevels, static_cast<std::size_t>(levelID))) return;
  if (static_cast<std::size_t>(levelID) < store->levels.size()) {
    SetText(descriptionLevel, store->levels[static_cast<std::size_t>(levelID)].levelDescription);
  }
  SetActive(descriptionLevelPanel, true);
  if (Button* ok = okButton.Get()) {
    // One OK button serves all levels; without the removal, levels opened earlier would be started
    // as well.
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener([self = Ref<LevelSelector>(this), levelID] {
      if (LevelSelector* s = self.Get()) s->ClickedOnGoToLevel(levelID);
    });
  }
}

void LevelSelector::ClickedOnLevelAdButton() {
  // A watched video unlocks the level, moves "levelIdAd" on and builds this screen again.
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->ShowRewardedUnlockLevelVideo();
}

void LevelSelector::DeactivateDescriptionPanel() { SetActive(descriptionLevelPanel, false); }

void LevelSelector::ClickedOnGoToLevel(int levelID) {
  // A level that would not load is refused here, so the player stays on the grid.
  if (const auto problem = CheckLevel(levelID)) {
    Log::Error(*problem);
    return;
  }
  Time::SetTimeScale(1);
  // Set only once the file has passed and before the scene is asked for, so a refused level leaves
  // the store's value alone.
  if (MainGameManager* store = MainGameManager::instance.Get()) store->currentPlayingLevel = levelID;
  LoadScene(LevelSceneName(levelID));
}

void LevelSelector::GoToMainMenu() { LoadScene(scenes::kMenu); }

}  // namespace plumora
