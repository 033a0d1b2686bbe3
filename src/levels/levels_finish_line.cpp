/*
 * Ends a level attempt when the bird leaves the trigger: the level is reported done, score and
 * coins are read from the level manager, and the completion panel opens with both numbers counting
 * up. Time runs on for one more second before the manager stops play. The double-coin path starts
 * at its button, goes through the video manager and pays out in DoubleCoin from the coin count
 * saved at the crossing.
 */
#include "levels/levels_finish_line.h"

#include <cmath>

#include "common/scene_names.h"
#include "common/scene_refs.h"
#include "levels/count_up.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "progress/main_game_manager.h"
#include "services/video_ad_manager.h"

namespace plumora {

namespace {
/// The bird flies on beyond the line this long before play stops.
constexpr float kStopAfter = 1;
// Longer than the second before play stops, so the score may still be counting when the time scale
// drops to 0.
constexpr float kScoreCountSeconds = 2;
constexpr float kCoinCountSeconds = 1;

}  // namespace

void Levels_FinishLine::Start() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    gameObject().GetEngine().Destroy(this);
  }
  if (GameObject* bird = FindWithTag("Player")) _plLevel = bird->GetComponent<LevelsPlayer>();
  if (!_plLevel) Log::Error("No player found!");
  // Has to come before AdjustHeightScale, which takes half the screen's height from this corner's
  // y.
  if (Camera* camera = Camera::Main()) _downPoint = camera->ScreenToWorldPoint({0, 0, 0});
  AdjustHeightScale();
  if (Button* ok = okButton.Get()) {
    // The listener holds a handle and looks it up at the click, so a finish line that is gone by
    // then is skipped.
    ok->onClick.AddListener([self = Ref<Levels_FinishLine>(this)] {
      if (Levels_FinishLine* finish = self.Get()) finish->GoToLevelSelector();
    });
  }
}

void Levels_FinishLine::AdjustHeightScale() {
  Vec3 at = transform().Position();
  at.y = 0;
  transform().SetPosition(at);
  const SpriteRenderer* picture = line.Get();
  if (picture == nullptr) return;
  Vec3 scale = transform().LocalScale();
  const float height = picture->Size().y * std::fabs(picture->transform().LossyScale().y);
  // Either value at zero would end in a division by zero below; the line then keeps its scale.
  if (height <= 0 || scale.y == 0) return;
  scale.y = 2 * std::fabs(_downPoint.y) / (height * scale.y);
  transform().SetLocalScale(scale);
}

void Levels_FinishLine::OnTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  MainGameManager* store = MainGameManager::instance.Get();
  if (store != nullptr) store->LevelDone(store->currentPlayingLevel);
  const Levels_GameManager* gm = Levels_GameManager::instance.Get();
  // Without a manager the panel still opens, with both counts running from 0 to 0.
  newCollectedCoins = gm != nullptr ? gm->newCollectedCoins : 0;
  StartRoutine(IncreasingValueAnimation(kScoreCountSeconds, 0, gm != nullptr ? static_cast<float>(gm->score) : 0, scoreText_Ref));
  StartRoutine(IncreasingValueAnimation(kCoinCountSeconds, 0, static_cast<float>(newCollectedCoins), newCollectedCoin_Ref));
  levelCompleted = true;
  const bool offer = AdVideoReady();
  PlacePanelCoinRow(normalCoinObject, newCollectedCoins, offer);
  SetActive(doubleCoinVideoButton, offer);
  SetActive(completedPanel, true);
  Invoke<&Levels_FinishLine::StopPlayerMoving>(kStopAfter);
}

void Levels_FinishLine::GoToLevelSelector() { LoadScene(scenes::kLevelSelector); }

void Levels_FinishLine::StopPlayerMoving() {
  if (Levels_GameManager* gm = Levels_GameManager::instance.Get()) gm->PauseGameCompletedLevel();
}

void Levels_FinishLine::DoubleCoinButtonPressed() {
  // Checked again at the press, because a video that was ready when the panel opened may no longer
  // be.
  if (!AdVideoReady()) return;
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->ShowRewardedDoubleCoinVideo(AdCaller::Level);
}

void Levels_FinishLine::DoubleCoin() {
  InactivateDoubleCoinButton();
  // GotCoin already stored these coins once during play, so adding the same number again doubles
  // them: 7 coins add 7 more, and the label counts from 7 to 14.
  if (MainGameManager* store = MainGameManager::instance.Get()) store->IncrementCurrency(newCollectedCoins);
  StartRoutine(IncreasingValueAnimation(kCoinCountSeconds, static_cast<float>(newCollectedCoins),
                                        2.0f * static_cast<float>(newCollectedCoins), newCollectedCoin_Ref));
}

void Levels_FinishLine::InactivateDoubleCoinButton() {
  PlacePanelCoinRow(normalCoinObject, newCollectedCoins, false);
  SetActive(doubleCoinVideoButton, false);
}

Routine Levels_FinishLine::IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field) {
  return LevelCountUp(time, initialValue, endValue, std::move(field));
}

}  // namespace plumora
