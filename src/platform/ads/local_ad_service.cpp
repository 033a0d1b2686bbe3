/*
 * Plays the part of an ad network with timers of its own and pictures made by the game's builders.
 * Initialize starts a load countdown, which Update runs down while no video is up. StartShow then
 * builds a screen and Update advances its playback instead, with `onScreen_` choosing between the
 * two. The screen's controls, or its loss, lead to Close, which clears up, starts the next load
 * and answers through Complete.
 */
#include "platform/ads/local_ad_service.h"

#include <algorithm>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace plumora {

namespace {
void SetSoundHeld(bool held) {
  if (Audio* audio = Audio::Current()) audio->SetInterrupted(held);
}
}  // namespace

LocalAdService::LocalAdService(const LocalAdServiceDef& def) : def_(def) {}

void LocalAdService::Initialize(std::string_view gameId) {
  if (initialized_) return;
  if (gameId.empty()) {
    Log::Error("ads: no game ID to start the ad service with; no ads will show");
    return;
  }
  initialized_ = true;
  loading_ = def_.loadSeconds;
  Log::Info("ads: the local ad service runs for game " + std::string(gameId));
}

bool LocalAdService::HasAd() const { return initialized_ && loading_ <= 0 && def_.supply != AdSupply::None; }

bool LocalAdService::IsReady() const { return HasAd() && !IsShowing(); }

bool LocalAdService::IsReady(std::string_view placement) const { return !placement.empty() && IsReady(); }

void LocalAdService::StartShow(std::string_view placement) {
  const std::string name(placement);
  if (!HasAd() || placement.empty()) {
    Log::Warning("ads: no video of \"" + name + "\" is loaded");
    // Answering from inside StartShow is fine: Complete only queues the result, and the callback
    // runs at a later frame.
    Complete(ShowResult::Failed);
    return;
  }
  if (def_.supply == AdSupply::Fail || !screenBuilder_) {
    Log::Warning("ads: the video of \"" + name + "\" could not be played");
    Complete(ShowResult::Failed);
    return;
  }
  // Both controls check `screen_`, which Close empties, so a second press does nothing. After the
  // end, skip has no effect and close gives Finished.
  AdScreenControls controls{
      .skip = [this] { if (screen_ && !ended_) Close(ShowResult::Skipped); },
      .close = [this] { if (screen_) Close(ended_ ? ShowResult::Finished : ShowResult::Skipped); },
  };
  Engine& engine = Engine::Current();
  AdScreen* screen = screenBuilder_(engine, placement, controls);
  if (screen == nullptr) {
    Log::Warning("ads: the video of \"" + name + "\" has no screen");
    Complete(ShowResult::Failed);
    return;
  }
  // The video outlives a scene that loads under it, as a phone's ad activity does.
  engine.DontDestroyOnLoad(screen->gameObject());
  screen_ = screen;
  // Kept apart from `screen_` so that Update can tell a screen that was destroyed from no video at
  // all.
  onScreen_ = true;
  played_ = 0;
  ended_ = false;
  SetSoundHeld(true);
  screen->ShowProgress(0, def_.videoSeconds);
}

void LocalAdService::Update() {
  // Unscaled time keeps loading and playback running at their own pace when the game's time scale
  // changes.
  const float seconds = Engine::Current().GetClock().UnscaledDeltaTime();
  if (!onScreen_) {
    loading_ = std::max(0.0f, loading_ - seconds);
    return;
  }
  AdScreen* screen = screen_.Get();
  if (screen == nullptr) {
    // Gone without its controls: something destroyed it under the player's eyes.
    Log::Error("ads: the video's screen went away before it closed");
    Close(ShowResult::Failed);
    return;
  }
  if (ended_) return;
  // The cap makes the last progress report exactly full: 4.9 s played plus a 0.2 s frame gives 5
  // of 5, not 5.1.
  played_ = std::min(played_ + seconds, def_.videoSeconds);
  screen->ShowProgress(played_, def_.videoSeconds);
  if (played_ >= def_.videoSeconds) {
    ended_ = true;
    screen->ShowEnded();
  }
}

void LocalAdService::Close(ShowResult result) {
  if (AdScreen* screen = screen_.Get()) screen->gameObject().GetEngine().Destroy(&screen->gameObject());
  screen_ = nullptr;
  onScreen_ = false;
  SetSoundHeld(false);
  loading_ = def_.loadSeconds;
  Complete(result);
}

void LocalAdService::ShowBanner(std::string_view placement) {
  // A banner already up stays, even if another placement is asked for.
  if (banner_) return;
  const std::string name(placement);
  // IsReady is also false while a video shows, so no banner can start then.
  if (!IsReady(placement)) {
    Log::Warning("ads: no banner of \"" + name + "\" is loaded");
    return;
  }
  if (def_.supply == AdSupply::Fail || !bannerBuilder_) {
    Log::Warning("ads: the banner of \"" + name + "\" could not be shown");
    return;
  }
  Engine& engine = Engine::Current();
  GameObject* banner = bannerBuilder_(engine, placement);
  if (banner == nullptr) return;
  engine.DontDestroyOnLoad(*banner);
  banner_ = banner;
}

void LocalAdService::HideBanner() {
  if (GameObject* banner = banner_.Get()) banner->GetEngine().Destroy(banner);
  banner_ = nullptr;
}

}  // namespace plumora
