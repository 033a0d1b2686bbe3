#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_objects.h"
#include "run/game_manager.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/ui_kit.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

/// A click that reaches the run manager if it is still there.
template <auto Operation>
std::function<void()> Call(GameManager& manager) {
  return [gm = Ref<GameManager>(&manager)] {
    if (GameManager* m = gm.Get()) (m->*Operation)();
  };
}

void BuildRevivePanel(Engine& engine, Transform& root, GameManager& manager) {
  GameObject* panel = AddPanel(engine, root, "RevivePanel", "CONTINUE?");
  Transform& p = panel->transform();
  manager.reviveCounter = AddLabel(engine, p, "Counter", At(kCentre, {0, 48}, {120, 80}), "5", kReviveCounterFontSize);

  GameObject* bar = CreateUIObject(engine, "Countdown", p, At(kCentre, {0, -8}, {220, 14}));
  bar->AddComponent<Image>(ImageDef{.graphic = {.raycastTarget = false}, .sprite = "art/ui/slider_track.svg"});
  Image* fill = AddImage(engine, bar->transform(), "Fill", Stretched(), "art/ui/slider_fill.svg", kUiAccent);
  fill->preserveAspect = false;
  manager.reviveSlider = bar->AddComponent<Slider>(SliderDef{
      .selectable = {.interactable = false}, .fillRect = fill->gameObject().GetComponent<RectTransform>()});

  AddPillButton(engine, p, "Revive", {0, -66}, "REVIVE", "art/ui/icon_play.svg", kUiSuccess,
                Call<&GameManager::ReviveButtonPressed>(manager));
  Button* skip = AddPillButton(engine, p, "Skip", {0, -126}, "NO THANKS", "", kUiSecondary,
                               Call<&GameManager::SkipReviveButtonPressed>(manager));
  skip->gameObject().SetActive(false);
  manager.reviveSkip = &skip->gameObject();
  manager.revivePanel = panel;
}

void BuildGameOverPanel(Engine& engine, Transform& root, GameManager& manager) {
  GameObject* panel = AddPanel(engine, root, "GameOverPanel", "GAME OVER");
  Transform& p = panel->transform();
  AddLabel(engine, p, "ScoreLabel", At(kCentre, {-70, 80}, {120, 24}), "SCORE", kPanelLabelFontSize,
           TextAnchor::MiddleCenter, kUiTextDim);
  manager.score_GameOver_Ref = AddLabel(engine, p, "FinalScore", At(kCentre, {-70, 50}, {130, 44}), "0", kPanelNumberFontSize);
  AddLabel(engine, p, "BestLabel", At(kCentre, {70, 80}, {120, 24}), "BEST", kPanelLabelFontSize,
           TextAnchor::MiddleCenter, kUiTextDim);
  manager.highScore_GameOver_Ref = AddLabel(engine, p, "FinalBest", At(kCentre, {70, 50}, {130, 44}), "0",
                                            kPanelNumberFontSize, TextAnchor::MiddleCenter, kUiHighlight);

  GameObject* coins = CreateUIObject(engine, "CoinRow", p, At(kCentre, {-20, 0}, kCoinRowSize));
  AddImage(engine, coins->transform(), "Icon", At({0, 0.5f}, {14, 0}, {26, 26}), "art/ui/icon_coin.svg");
  manager.newCollectedCoin_Ref = AddLabel(engine, coins->transform(), "FinalCoins",
                                          {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {18, 0},
                                           .sizeDelta = {-36, 0}},
                                          "0", kPanelNumberFontSize - 8, TextAnchor::MiddleLeft);
  manager.normalCoinObject = coins;
  Button* doubleCoins = AddPillButton(engine, p, "DoubleCoins", {60, 0}, "X2", "art/ui/icon_video.svg", kUiAccent,
                                      Call<&GameManager::DoubleCoinButtonPressed>(manager));
  doubleCoins->gameObject().SetActive(false);
  manager.doubleCoinVideoButton = &doubleCoins->gameObject();

  const Vec2 round{kRoundButtonSize, kRoundButtonSize};
  AddRoundButton(engine, p, "Home", At(kCentre, {-60, -90}, round), "art/ui/icon_home.svg", kUiSecondary,
                 Call<&GameManager::GoToMainMenu>(manager));
  AddRoundButton(engine, p, "Replay", At(kCentre, {60, -90}, round), "art/ui/icon_replay.svg", kUiSuccess,
                 Call<&GameManager::ReplayGame>(manager));
  manager.gameOverPanel = panel;
}

void BuildPausePanel(Engine& engine, Transform& root, GameManager& manager) {
  GameObject* panel = AddPanel(engine, root, "PausePanel", "PAUSED");
  Transform& p = panel->transform();
  AddPillButton(engine, p, "Resume", {0, 30}, "RESUME", "art/ui/icon_resume.svg", kUiSuccess,
                Call<&GameManager::PauseGame>(manager));
  const Vec2 round{kRoundButtonSize, kRoundButtonSize};
  AddRoundButton(engine, p, "Home", At(kCentre, {-60, -70}, round), "art/ui/icon_home.svg", kUiSecondary,
                 Call<&GameManager::GoToMainMenu>(manager));
  AddRoundButton(engine, p, "Replay", At(kCentre, {60, -70}, round), "art/ui/icon_replay.svg", kUiAccent,
                 Call<&GameManager::ReplayGame>(manager));
  manager.pause_Panel = panel;
}

/// After a revive the scene waits, frozen, until the player taps anywhere.
void BuildContinuePanel(Engine& engine, Transform& root, GameManager& manager) {
  GameObject* panel = CreateUIObject(engine, "ContinuePanel", root, Stretched());
  panel->AddComponent<Image>(ImageDef{.graphic = {.color = {0, 0, 0, 0}, .blocksGameInput = true}});
  panel->AddComponent<Button>()->onClick.AddListener(Call<&GameManager::PauseGame>(manager));
  AddImage(engine, panel->transform(), "Hand", At(kCentre, {0, -40}, {80, 80}), "art/ui/hand_tap.svg");
  AddLabel(engine, panel->transform(), "Hint", At(kCentre, {0, -110}, {300, 40}), "TAP TO CONTINUE",
           kPanelTitleFontSize - 6);
  panel->SetActive(false);
  manager.continue_panel_revived = panel;
}

}  // namespace

void BuildPanels(Engine& engine, Transform& canvas, GameManager& manager) {
  Transform& root = CreateUIObject(engine, "Panels", canvas, Stretched())->transform();
  GameObject* dim = CreateUIObject(engine, "Dim", root, Stretched());
  manager.blackBackgroungd = dim->AddComponent<Image>(ImageDef{.graphic = {.color = kUiDim, .blocksGameInput = true}});
  dim->SetActive(false);
  BuildContinuePanel(engine, root, manager);
  BuildRevivePanel(engine, root, manager);
  BuildGameOverPanel(engine, root, manager);
  BuildPausePanel(engine, root, manager);
}

}  // namespace plumora::game_scene
