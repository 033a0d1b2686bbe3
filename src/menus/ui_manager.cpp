/*
 * Sets up the main menu and turns its button taps into scene changes and open or closed panels.
 * OnCreate claims the shared instance and restores normal time; Start fills the high-score line,
 * the sound controls and the storage notice from stored state, and celebrates when the progress
 * store flags a new best. Plain taps share LoadWithSound and ShowWithSound, which click before
 * acting. Start leaves the coin count alone: it appears when UpdateCurrencyDisplay is called.
 */
#include "menus/ui_manager.h"

#include <algorithm>

#include "common/my_utils.h"
#include "common/saturating.h"
#include "common/scene_names.h"
#include "common/scene_refs.h"
#include "common/settings_keys.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "services/achievements_manager.h"
#include "services/leader_board_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {

constexpr const char* kHighscorePrefix = "Highscore: ";
/// Seconds a new best score counts up.
constexpr float kCelebrationSeconds = 2;

void PlayUISound() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
}

}  // namespace

void UIManager::OnCreate() {
  // The first controller takes the handle, and a later one that finds another controller in it
  // gives way.
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    // The second controller goes, its object stays.
    gameObject().GetEngine().Destroy(static_cast<Component*>(this));
  }
  // Runs for a surplus controller too, and clears whatever time scale was set before the menu
  // opened.
  Time::SetTimeScale(1);
}

void UIManager::Start() {
  const int best = StoredSettings::Get(keys::Highscore);
  SetText(highscore, kHighscorePrefix + std::to_string(best));
  if (MainGameManager* store = MainGameManager::instance.Get(); store != nullptr && store->GetNewHighScoreHome()) {
    // Cleared before the celebration, so the next visit, which runs this set-up again, does not
    // repeat it.
    store->SetNewHighScoreHome(false);
    Celebrate(best);
  }
  ShowSoundSettings();
  if (Text* notice = storageNotice.Get()) {
    notice->SetText(StoredSettings::Notice());
    // The notice is visible only while writes are not kept.
    notice->gameObject().SetActive(!StoredSettings::KeepsWrites());
  }
}

void UIManager::Celebrate(int best) {
  if (ParticleSystem* sparks = highscoreParticles.Get()) sparks->Play();
  if (Text* line = highscore.Get()) {
    if (auto* animator = line->gameObject().GetComponent<Animator>()) animator->SetTrigger("NewHighscoreTrigger");
  }
  // Overwrites the line Start has just filled, counting up from 0 to the best score.
  StartRoutine(IncreasingValueAnimation(kCelebrationSeconds, 0, static_cast<float>(best), highscore, kHighscorePrefix));
  if (Music* music = Music::instance.Get()) music->PlayRecordSound({0, 0, 0});
}

// The handle and the prefix are taken by value because the routine goes on over later frames,
// after its caller has returned.
Routine UIManager::IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field,
                                            std::string prefix) {
  // A time of zero or less skips the loop, and with it the division by time, and goes straight to
  // the end value.
  for (float progress = 0; progress < time;) {
    progress += Time::UnscaledDeltaTime();
    // The last frame usually overshoots: 2.1 of 2 seconds would be 1.05 and is held at 1, so the
    // count never passes its end value.
    const float t = std::clamp(progress / time, 0.0f, 1.0f);
    SetText(field, prefix + std::to_string(WholeOf(initialValue + t * (endValue - initialValue))));
    co_await NextFrame{};
  }
  const std::string end = std::to_string(WholeOf(endValue));
  if (Text* text = field.Get()) {
    // The size is chosen from the bare digits, without prefix or separators.
    text->SetFontSize(MyUtils::ReturnSizeForTextField(end));
    text->SetText(prefix + MyUtils::NiceFormatNumbers(end));
  }
}

void UIManager::OnPlayClicked() {
  PlayUISound();
  // 0 means the tutorial question has not been answered yet.
  if (StoredSettings::Get(keys::first_tutorial) != 0) {
    LoadScene(scenes::kGame);
  } else {
    ShowAskTutorialPanel(true);
  }
}

void UIManager::ShowAskTutorialPanel(bool show) { SetActive(askTutorialPanel, show); }

void UIManager::AskTutorialPress(bool yes) {
  const char* target = scenes::kGame;
  if (yes) {
    // Marks the tutorial as the way into a run; OnEnableTutorialClicked loads the same scene with
    // the flag cleared.
    if (MainGameManager* store = MainGameManager::instance.Get()) store->tutorialForGameScene = true;
    target = scenes::kTutorialGame;
  }
  // Stored for yes and no alike, and before the scene changes.
  StoredSettings::Set(keys::first_tutorial, 1);
  LoadScene(target);
}

void UIManager::LoadWithSound(const char* scene) {
  PlayUISound();
  LoadScene(scene);
}

void UIManager::OnLevelsClicked() { LoadWithSound(scenes::kLevelSelector); }
void UIManager::OnSkinShopClicked() { LoadWithSound(scenes::kSkinShop); }
void UIManager::OnLeaderboardClicked() { LoadWithSound(scenes::kLeaderboard); }
void UIManager::GoToMainMenu() { LoadWithSound(scenes::kMenu); }

void UIManager::UpdateCurrencyDisplay() {
  const int coins = StoredSettings::Get(keys::currency);
  SetText(currencyText, MyUtils::NiceFormatNumbers(std::to_string(coins)));
}

void UIManager::ShowWithSound(const Ref<GameObject>& panel, bool show) {
  PlayUISound();
  SetActive(panel, show);
}

void UIManager::SelectSettings() { ShowWithSound(settingsPanel, true); }
void UIManager::DeselectSettings() { ShowWithSound(settingsPanel, false); }

void UIManager::OnEnableTutorialClicked() {
  PlayUISound();
  // Cleared explicitly, since an earlier yes to the first-run question may have left it set in the
  // store.
  if (MainGameManager* store = MainGameManager::instance.Get()) store->tutorialForGameScene = false;
  LoadScene(scenes::kTutorialGame);
}

void UIManager::OnDisableTutorialClicked() { ShowWithSound(tutorialPanel, false); }
void UIManager::OnEnableAboutClicked() { ShowWithSound(aboutPanel, true); }
void UIManager::OnDisableAboutClicked() { ShowWithSound(aboutPanel, false); }
void UIManager::OnEnableContactClicked() { ShowWithSound(contactPanel, true); }
void UIManager::OnDisableContactClicked() { ShowWithSound(contactPanel, false); }

void UIManager::ShowLeaderboard() { LeaderBoardManager::Instance()->ShowLeaderBoard(static_cast<int>(ELeaderboards::Highscore)); }

void UIManager::ShowAchievements() { AchievementsManager::Instance()->ShowAchievementsUI(); }

// Called by ToggleBackgroundMusic in the base class once the mute is lifted.
void UIManager::PlaySceneMusic() {
  if (Music* music = Music::instance.Get()) music->PlayMenuMusic();
}

}  // namespace plumora
