#pragma once
#include <string>
#include <string_view>

#include "menus/sound_settings.h"
#include "platform/core/handle.h"
#include "platform/routine/routine.h"

namespace plumora {

class Animator;
class Button;
class GameObject;
class ParticleSystem;
class RectTransform;
class UISparkBurst;

/// The controller of the main menu ("Menu"): the stored high score (celebrated once after a
/// new best), the coin count, Play with the first-run tutorial question, the ways to the
/// other screens, the settings with their tutorial, about and contact panels, the sound
/// controls, the power-up upgrade screen, and the links out of the game (feedback mail,
/// social profile, sharing). Nearly every operation is a button's; the game itself calls
/// UpdateCurrencyDisplay.
///
/// The menu scene is built again on every visit, so its set-up runs on each return.
class UIManager : public SoundSettings {
 public:
  /// The controller of the loaded menu.
  static inline Ref<UIManager> instance;

  // ---- scene-set widgets, in the order the menu declares them ------------------------------
  /// The coin count.
  Ref<Text> currencyText;
  Ref<GameObject> settingsPanel;
  /// The settings' question whether to play the tutorial again.
  Ref<GameObject> tutorialPanel;
  Ref<GameObject> aboutPanel;
  /// Holds the feedback mail and social profile buttons.
  Ref<GameObject> contactPanel;
  /// The high-score line; its object carries the animator with "NewHighscoreTrigger".
  Ref<Text> highscore;

  // The power-up upgrade screen (ui_manager_powerups.cpp).
  /// The list's rows: row i belongs to power-up i.
  Ref<RectTransform> Content_Directory;
  Ref<GameObject> powerUpsScrollPanel;
  /// The detail panel over the list.
  Ref<GameObject> powerUpOptionPanel;
  /// The detail panel's max-level badge.
  Ref<RectTransform> maxLevelImage;
  /// The detail panel's background, whose height the panel's look sets.
  Ref<RectTransform> powerUpOptionBackground;
  Ref<Image> upgradeIcon;
  Ref<Text> upgradeDescription;
  Ref<Text> upgradeCurrentLevel;
  Ref<Text> upgradeCurrentValue;
  Ref<Text> upgradeNextLevel;
  Ref<Text> upgradeNextValue;
  /// The area that shows the price of the next level.
  Ref<RectTransform> CostObject;
  Ref<Text> upgradeCost;
  /// The next-level section of the detail panel.
  Ref<GameObject> bottomSection;
  Ref<GameObject> upgradeButtonObject;
  Ref<Button> upgradeButton;
  /// Plays the upgrade's flourish (trigger "NewHighscoreTrigger").
  Ref<Animator> powerUpUpgradeAnimator;
  /// The upgrade's sparks, drawn over the detail panel.
  Ref<UISparkBurst> particleSystemUpgrade;

  // (The sound controls of SoundSettings follow here.)
  /// The question before the first run: play the tutorial first?
  Ref<GameObject> askTutorialPanel;

  // ---- this game's own ---------------------------------------------------------------------
  /// One calm line while progress cannot be stored (StoredSettings::Notice).
  Ref<Text> storageNotice;
  /// The sparks of a new high score: a world object kept under the high-score line (UI
  /// objects draw no particles).
  Ref<ParticleSystem> highscoreParticles;
  /// Says on the detail panel that a bought level could not be saved (and cost nothing).
  Ref<Text> upgradeFailed;
  /// Tells where a shared picture went (the desktop's stand-in for a share sheet).
  Ref<GameObject> sharePanel;
  Ref<Text> shareWhere;

  // ---- the main menu -----------------------------------------------------------------------
  /// UI sound; straight into "Game" once the tutorial question was answered, else asks it.
  void OnPlayClicked();
  void ShowAskTutorialPanel(bool show);
  /// The question's answers (no sound): "TutorialGame" handing over to the run, or "Game".
  /// Either answer is stored, so the question never comes back.
  void AskTutorialPress(bool yes);
  void OnLevelsClicked();
  void OnSkinShopClicked();
  /// The online score board.
  void OnLeaderboardClicked();
  void GoToMainMenu();
  /// Shows the stored coin count, grouped ("10'000").
  void UpdateCurrencyDisplay();
  void SelectSettings();
  void DeselectSettings();
  /// The tutorial from the settings; it returns to the menu.
  void OnEnableTutorialClicked();
  void OnDisableTutorialClicked();
  void OnEnableAboutClicked();
  void OnDisableAboutClicked();
  void OnEnableContactClicked();
  void OnDisableContactClicked();
  /// The native leaderboard and achievement views (no sound).
  void ShowLeaderboard();
  void ShowAchievements();
  /// A timed routine on real time that counts `field` from `initialValue` to `endValue`
  /// over `time` seconds behind `prefix`, then shows the end value grouped, at the font size
  /// for its length.
  Routine IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field,
                                   std::string prefix);

  // ---- the power-up upgrade screen (ui_manager_powerups.cpp) -------------------------------
  /// Fills every row, then shows or hides the list.
  void ShowPowerUps(bool show);
  /// Fills row `idx` from the power-up's record.
  void SetUpPowerUpDetails(int idx);
  /// Opens the detail panel of power-up `idx` (what a row's tap does).
  void ClickPowerUpButton(int idx);
  /// Fills the detail panel of power-up `idx`: its max-level look, or the next level with
  /// its price and, when the coins cover it, the upgrade button.
  void DisplayPowerUpInformation(int idx);
  void ShowPowerUpOption(bool show);
  /// Buys the next level of power-up `idx` for `cost` coins. The coins go only when the
  /// level was bought and saved; otherwise the panel says so and nothing is taken.
  void BuyUpgrade(int idx, int cost);
  /// A power-up value as the screen shows it: "%" values times 100, up to 7 significant
  /// digits without trailing zeros, the unit right after (15%, 2.5sec).
  static std::string ValueText(float value, std::string_view postfix);

  // ---- links out of the game (ui_manager_links.cpp) ----------------------------------------
  /// Shares a picture of the screen with the share text (no sound).
  void ShareScreenShotButtonPressed();
  /// Opens the feedback mail to the support address (no sound).
  void SendEmail();
  /// `url` escaped for a link: UTF-8 bytes, spaces as "%20", reserved and non-printable
  /// bytes as "%" and two lowercase hex digits.
  static std::string MyEscapeURL(std::string_view url);
  /// UI sound, then the maker's social profile.
  void OnInstagramClicked();
  /// Shows where the shared picture went; `where` is the line to show.
  void ShowSharePanel(std::string_view where);
  void HideSharePanel();

 protected:
  void OnCreate() override;
  void Start() override;
  void PlaySceneMusic() override;

 private:
  void Celebrate(int best);
  /// Waits for the share sheet to close, then says where the share went.
  Routine TellWhereShared(int sharesBefore);
  /// UI sound, then shows or hides `panel`.
  void ShowWithSound(const Ref<GameObject>& panel, bool show);
  /// UI sound, then loads `scene` (an unknown one is logged and the menu stays).
  void LoadWithSound(const char* scene);
};

}  // namespace plumora
