// The scoring side of the run: score, combo multiplier and badge, coins.
#include "run/game_manager.h"

#include "common/canvas_reference.h"

#include <string>

#include "common/color_marks.h"
#include "common/my_utils.h"
#include "common/saturating.h"
#include "common/scene_refs.h"
#include "common/settings_keys.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "run/camera_follow.h"
#include "run/materials.h"
#include "run/player_controller.h"
#include "services/achievements_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {
/// Score milestones come every this many points, and stop at kSpeedUpEnd.
constexpr int kSpeedUpStep = 30;
// Both bounds are exclusive, so the milestones that can fire are 30, 60, 90, 120 and 150: at most
// five raises in a run.
constexpr int kSpeedUpEnd = 180;
constexpr float kSpeedUpAmount = 0.1f;
/// Combo words stay up this long.
constexpr float kComboWordSeconds = 2.5f;
/// The badge moves this far for each digit the score gains: 10 points.
constexpr float kBadgeShiftPerDigit = 10 * kCanvasUnitsPerPoint;
/// The flame badge: black for the first combo since a reset, fire colours after it.
constexpr Color kSmokeFlame{0, 0, 0, 1};
constexpr Color kFireFlame{1, 201.0f / 255.0f, 0, 1};
}  // namespace

void GameManager::Start() {
  // A second manager removes itself before it touches the registered instance or the HUD.
  if (GameManager* live = instance.Get(); live != nullptr && live != this) {
    gameObject().GetEngine().Destroy(this);
    return;
  }
  instance = this;
  GameObject* bird = FindWithTag("Player");
  _pl = bird != nullptr ? bird->GetComponent<PlayerController>() : nullptr;
  // The run goes on without a bird: scoring still works, and each use of _pl checks for null
  // first.
  if (!_pl) Log::Error("No player found!");
  points = 1;
  SetActive(fireCombo, false);
  SetText(scoreText_UI, std::to_string(score));
  UpdateCurrencyInGameDisplay(StoredSettings::Get(keys::currency));
  diedBecauseOfObstacle = 0;
}

// Gives the origin when there is no bird, so the sounds still get a position.
Vec3 GameManager::BirdPosition() const {
  PlayerController* bird = _pl.Get();
  return bird != nullptr ? bird->transform().Position() : Vec3{};
}

void GameManager::UpdateScore() {
  if (gameOver) return;
  score = SaturatingAdd(score, points);
  SetText(scoreText_UI, std::to_string(score));
  if (Music* music = Music::instance.Get()) music->PlayNormalPoint(BirdPosition());
  const int digits = DecimalDigits(score);
  // The badge moves only when the score gains digits. Going from 9 to 12 makes digits 2 against a
  // stored 1, one step right; a jump from 9 to 100 moves it two steps at once. Storing the new
  // count keeps the same digit from moving it again.
  if (numberOfScoreDigits < digits) {
    MoveCircleMultiplierToRight(digits - numberOfScoreDigits);
    numberOfScoreDigits = digits;
  }
  if (IsTimeToIncrementSpeed()) {
    if (PlayerController* bird = _pl.Get()) bird->IncrementMovementSpeed(kSpeedUpAmount);
  }
}

void GameManager::ComboPoint() {
  if (gameOver) return;
  const Vec3 at = BirdPosition();
  Music* music = Music::instance.Get();
  // Raised before the obstacle is scored: with points at 1, the first combo makes the following
  // UpdateScore add 2.
  ++points;
  SetActive(fireCombo, true);
  Image* flame = fireCombo ? fireCombo->GetComponent<Image>() : nullptr;
  if (initialSmokeWhenComboPoint) {
    if (flame != nullptr) flame->SetColor(kSmokeFlame);
    initialSmokeWhenComboPoint = false;
  } else {
    if (flame != nullptr) flame->SetColor(kFireFlame);
    if (music != nullptr) music->PlayGenericSound(music->birdOnFireComboScore_Sfx, at);
  }
  // Reached from the third combo in a row, as points goes 2, 3, 4; it plays on top of the fire
  // sound above.
  if (points > 3 && music != nullptr) music->PlayGenericSound(music->birdOnFireFinalComboScore_Sfx, at);
  AchievementsManager::ReportGroup(EAchievements::Combo1, points, true);
  if (music != nullptr) music->VibrateDevice();
  // An empty list would leave no valid index to pick.
  if (!ComboTextImages.empty()) {
    const int pick = Random::Range(0, static_cast<int>(ComboTextImages.size()));
    if (Image* word = ComboTextImages[static_cast<std::size_t>(pick)].Get()) ActivateTextObject(&word->gameObject());
  }
  ActivateCircleMultiplierAndUpdate();
  if (Camera* camera = Camera::Main()) {
    if (auto* follow = camera->gameObject().GetComponent<CameraFollow>()) follow->Shake();
  }
  if (PlayerController* bird = _pl.Get()) bird->ActivateParticles();
  if (music != nullptr) music->PlayComboPoint(at);
}

// Has no gameOver check, unlike ComboPoint, so the effects can also be cleared after the run has
// ended. Setting the smoke flag again makes the next combo start with the black flame.
void GameManager::ResetCombo() {
  points = 1;
  DeactivareCircleMultiplier();
  SetActive(fireCombo, false);
  initialSmokeWhenComboPoint = true;
  if (PlayerController* bird = _pl.Get()) bird->DisableParticles();
}

void GameManager::GotCoin() { GotCoin(1); }

void GameManager::GotCoin(int amount) {
  if (Music* music = Music::instance.Get()) music->PlaySound_CoinCollect(BirdPosition());
  MainGameManager* store = MainGameManager::instance.Get();
  if (store == nullptr) {
    Log::Error("No MainGameManager found!");
  } else {
    store->IncrementCurrency(amount);
  }
  // The run's own count grows even when there is no store to take the coins.
  newCollectedCoins = SaturatingAdd(newCollectedCoins, amount);
  // Shows the store's total, read after the increment, rather than a sum worked out here; without
  // a store the old text stays.
  if (store != nullptr) UpdateCurrencyInGameDisplay(store->currency);
}

void GameManager::IncrementNewCollectedCoins() { IncrementNewCollectedCoins(1); }
void GameManager::IncrementNewCollectedCoins(int amount) {
  newCollectedCoins = SaturatingAdd(newCollectedCoins, amount);
}
int GameManager::GetScore() const { return score; }
// The shown score and the badge stay behind until the next UpdateScore, which writes the new text
// and makes up for all the digits gained in between.
void GameManager::SetScore(int val) { score = val; }
void GameManager::AddToScore(int val) { score = SaturatingAdd(score, val); }

// A true result uses the milestone up, so the caller must act on it. With the multiplier at 1, a
// score of 30 gives false, while 31 gives true and arms 60. One call passes one milestone: after a
// jump from 29 to 95, this call and the next two each return true, as long as the score stays
// below 180.
bool GameManager::IsTimeToIncrementSpeed() {
  if (score < kSpeedUpEnd && score > kSpeedUpStep * incrementConditionMultiplier) {
    ++incrementConditionMultiplier;
    return true;
  }
  return false;
}

void GameManager::UpdateCurrencyInGameDisplay(int val) {
  SetText(currencyInGameText, MyUtils::NiceFormatNumbers(std::to_string(val)));
}

void GameManager::ChangeColorInfoMaterial(int colorState) {
  Materials* materials = Materials::instance.Get();
  Image* swatch = colorInfo.Get();
  // A state outside 0 to kColorCount - 1 leaves the swatch unchanged. The length of
  // solidColorMaterials is not checked here, so it must hold at least kColorCount entries.
  if (materials == nullptr || swatch == nullptr || colorState < 0 || colorState >= kColorCount) return;
  const auto& material = materials->solidColorMaterials[static_cast<std::size_t>(colorState)];
  if (material) swatch->SetColor(material->color);
  // The swatch carries its colour's shape mark, so the colour reads without telling hues.
  for (Transform* child : swatch->transform().Children()) {
    if (auto* mark = child->gameObject().GetComponent<Image>()) mark->SetSprite(ColorMarkSprite(Colors{colorState}));
  }
}

void GameManager::ActivateTextObject(GameObject* go) {
  if (go == nullptr) return;
  go->SetActive(true);
  StartRoutine(DeactivateObjectAfter(go, kComboWordSeconds));
}

// Takes a Ref by value because the routine outlives the call that starts it, and the object may be
// destroyed during the wait.
Routine GameManager::DeactivateObjectAfter(Ref<GameObject> go, float time) {
  co_await WaitSeconds{time};
  SetActive(go, false);
}

// The label reads points as it is now, so raise points before calling; ComboPoint does.
void GameManager::ActivateCircleMultiplierAndUpdate() {
  GameObject* badge = circleMultiplierUI.Get();
  if (badge == nullptr) return;
  badge->SetActive(true);
  if (auto* animator = badge->GetComponent<Animator>()) animator->SetTrigger("PlayCircleAnim");
  if (auto* label = badge->GetComponentInChildren<Text>()) label->SetText("X" + std::to_string(points));
}

void GameManager::DeactivareCircleMultiplier() { SetActive(circleMultiplierUI, false); }

void GameManager::MoveCircleMultiplierToRight(int mult) {
  GameObject* badge = circleMultiplierUI.Get();
  if (badge == nullptr) return;
  // Shifts from the current place, so calls add up: mult 1 and then 1 again ends 20 points right.
  // ResetCombo hides the badge without moving it back, since the score keeps its digits.
  if (auto* rect = badge->GetComponent<RectTransform>()) rect->anchoredPosition.x += static_cast<float>(mult) * kBadgeShiftPerDigit;
}

bool GameManager::isGameOver() const { return gameOver; }
bool GameManager::isGamePaused() const { return gamePaused; }
// Only sets the flag; while it is true, UpdateScore and ComboPoint return at once.
void GameManager::SetGameOver(bool value) { gameOver = value; }
void GameManager::SetGamePaused(bool value) { gamePaused = value; }

}  // namespace plumora
