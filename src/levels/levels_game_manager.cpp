// The scoring side of a level attempt: score, combo multiplier and badge, coins.
#include "levels/levels_game_manager.h"

#include <string>

#include "common/canvas_reference.h"
#include "common/color_marks.h"
#include "common/saturating.h"
#include "common/scene_refs.h"
#include "common/settings_keys.h"
#include "levels/levels_camera_follow.h"
#include "levels/levels_player.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "run/materials.h"
#include "sounds/music.h"

namespace plumora {

namespace {
/// The combo lettering stays up this long.
constexpr float kComboWordSeconds = 2.5f;
/// The badge moves 10 points right per digit the score gains (points of the phone screen,
/// as the run's HUD measures them).
constexpr float kBadgeShiftPerDigit = 10 * kCanvasUnitsPerPoint;
// Image tints for the combo flame: the first combo of a chain gets black, the following ones
// orange.
constexpr Color kSmokeFlame{0, 0, 0, 1};
constexpr Color kFireFlame{1, 201.0f / 255.0f, 0, 1};
}  // namespace

// Shared by the completion panel and the game-over panel. A row that is missing or has no
// RectTransform is left alone, and y is never touched.
void PlacePanelCoinRow(const Ref<GameObject>& row, int coins, bool offer) {
  GameObject* object = row.Get();
  auto* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
  if (rect == nullptr) return;
  // Points of the phone screen, as the run's panels measure them.
  const float points = offer ? -140.0f : -10.0f * static_cast<float>(DecimalDigits(coins)) - 10;
  // With 25 coins and no offer this is -10 * 2 - 10 = -30 points, converted to canvas units; with
  // an offer it is -140 points whatever the count.
  rect->anchoredPosition.x = points * kCanvasUnitsPerPoint;
}

void Levels_GameManager::Start() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    gameObject().GetEngine().Destroy(this);
  }
  GameObject* bird = FindWithTag("Player");
  _plLevel = bird != nullptr ? bird->GetComponent<LevelsPlayer>() : nullptr;
  if (!_plLevel) Log::Error("No player found!");
  points = 1;
  // The flame starts hidden and waits for the first ComboPoint.
  SetActive(fireCombo, false);
  SetText(scoreText_UI, std::to_string(score));
  UpdateCurrencyInGameDisplay(StoredSettings::Get(keys::currency));
}

void Levels_GameManager::OnApplicationPause(bool paused) {
  // Away from the game (a lost focus, a phone call) play waits behind the pause panel; an
  // attempt that is over or halted waits as it is.
  if (paused && !gameOver && !gamePaused) PauseGame();
}

void Levels_GameManager::PlayOwn(const AudioClip* clip) const {
  const Music* music = Music::instance.Get();
  // With no Music object the sound still plays; silence needs one that is present and muted.
  if (music != nullptr && music->soundMute) return;
  AudioSource::PlayClipAtPoint(clip, transform().Position(), 1);
}

void Levels_GameManager::ComboPoint() {
  if (gameOver) return;
  // Raised before the badge is refreshed, so the label shows the new multiplier: the first combo
  // turns 1 into 2 and reads X2.
  points = SaturatingAdd(points, 1);
  SetActive(fireCombo, true);
  Image* flame = fireCombo ? fireCombo->GetComponent<Image>() : nullptr;
  // The flag has to be read before the next line clears it. It stays cleared until ResetCombo, so
  // later combos in the same chain are drawn in the fire colour.
  if (flame != nullptr) flame->SetColor(initialSmokeWhenComboPoint ? kSmokeFlame : kFireFlame);
  initialSmokeWhenComboPoint = false;
  if (Image* word = onFireTextImage.Get()) ActivateTextObject(&word->gameObject());
  ActivateCircleMultiplierAndUpdate();
  if (Camera* camera = Camera::Main()) {
    if (auto* follow = camera->gameObject().GetComponent<Levels_CameraFollow>()) follow->Shake();
  }
  if (LevelsPlayer* bird = _plLevel.Get()) bird->ActivateParticles();
  PlayOwn(combo_audio);
}

void Levels_GameManager::UpdateScore() {
  if (gameOver) return;
  // Adds the multiplier, not a fixed 1: at score 8 with multiplier 3 the result is 11. The
  // addition saturates, so a huge score cannot wrap round to a negative one.
  score = SaturatingAdd(score, points);
  SetText(scoreText_UI, std::to_string(score));
  PlayOwn(point_audio);
  const int digits = DecimalDigits(score);
  // The badge moves just when the score gains digits. Going from 8 to 11 takes the count from 1 to
  // 2 and shifts the badge one step; the stored count then keeps the next points from shifting it
  // again.
  if (digits > numberOfScoreDigits) {
    MoveCircleMultiplierToRight(digits - numberOfScoreDigits);
    numberOfScoreDigits = digits;
  }
}

void Levels_GameManager::ResetCombo() {
  points = 1;
  DeactivareCircleMultiplier();
  SetActive(fireCombo, false);
  // Arms the black flame again, so the next combo counts as the start of a new chain.
  initialSmokeWhenComboPoint = true;
  if (LevelsPlayer* bird = _plLevel.Get()) bird->DisableParticles();
}

void Levels_GameManager::GotCoin() {
  MainGameManager* store = MainGameManager::instance.Get();
  // Without the store nothing is counted for the attempt either, which keeps the panel from
  // showing coins that were never saved.
  if (store == nullptr) {
    Log::Error("No MainGameManager found!");
    return;
  }
  store->IncrementCurrency();
  newCollectedCoins = SaturatingAdd(newCollectedCoins, 1);
  // Shows the stored total after the increment, not the attempt's own count.
  UpdateCurrencyInGameDisplay(store->currency);
}

void Levels_GameManager::UpdateCurrencyInGameDisplay(int val) {
  const std::string digits = std::to_string(val);
  SetText(currencyInGameText, digits);
  if (Text* text = currencyInGameText.Get()) {
    if (auto* rect = text->gameObject().GetComponent<RectTransform>()) {
      // The shift makes room for longer numbers: 125 has three digits, so x is 30 - 20 * 3 = -30.
      rect->anchoredPosition.x = 30 - 20 * static_cast<float>(digits.size());
    }
  }
}

void Levels_GameManager::ChangeColorInfoMaterial(int colorState) {
  Materials* materials = Materials::instance.Get();
  Image* swatch = colorInfo.Get();
  // The range check must come before the array access below, since colorState is a plain int from
  // the caller.
  if (materials == nullptr || swatch == nullptr || colorState < 0 || colorState >= kColorCount) return;
  const auto& material = materials->gameMaterials[static_cast<std::size_t>(colorState)];
  if (material) swatch->SetColor(material->color);
  // The swatch carries its colour's shape mark, so the colour reads without telling hues.
  for (Transform* child : swatch->transform().Children()) {
    if (auto* mark = child->gameObject().GetComponent<Image>()) mark->SetSprite(ColorMarkSprite(Colors{colorState}));
  }
}

void Levels_GameManager::ActivateTextObject(GameObject* go) {
  if (go == nullptr) return;
  go->SetActive(true);
  // The pointer becomes a Ref parameter here, so the waiting routine keeps a handle and not a bare
  // pointer across the delay.
  StartRoutine(DeactivateObjectAfter(go, kComboWordSeconds));
}

Routine Levels_GameManager::DeactivateObjectAfter(Ref<GameObject> go, float time) {
  co_await WaitSeconds{time};
  SetActive(go, false);
}

void Levels_GameManager::ActivateCircleMultiplierAndUpdate() {
  GameObject* badge = circleMultiplierUI.Get();
  if (badge == nullptr) return;
  badge->SetActive(true);
  if (auto* animator = badge->GetComponent<Animator>()) animator->SetTrigger("PlayCircleAnim");
  // Takes the text from the badge's children, so the label needs no scene reference of its own.
  if (auto* label = badge->GetComponentInChildren<Text>()) label->SetText("X" + std::to_string(points));
}

void Levels_GameManager::DeactivareCircleMultiplier() { SetActive(circleMultiplierUI, false); }

void Levels_GameManager::MoveCircleMultiplierToRight(int mult) {
  GameObject* badge = circleMultiplierUI.Get();
  if (badge == nullptr) return;
  // Adds to the present position, so shifts pile up; callers pass the digits gained, not the total
  // number of digits.
  if (auto* rect = badge->GetComponent<RectTransform>()) rect->anchoredPosition.x += static_cast<float>(mult) * kBadgeShiftPerDigit;
}

// Changes the number alone: unlike UpdateScore it leaves the label, the sound and the badge as
// they are, and it works after a failure too.
void Levels_GameManager::AddToScore(int val) { score = SaturatingAdd(score, val); }
// Counts for the attempt without storing a coin or refreshing the display, which GotCoin does as
// well.
void Levels_GameManager::IncrementNewCollectedCoins() { newCollectedCoins = SaturatingAdd(newCollectedCoins, 1); }
void Levels_GameManager::SetRevivePoistionTransform(GameObject* ring) { reviveRespawnPosition = ring; }

}  // namespace plumora
