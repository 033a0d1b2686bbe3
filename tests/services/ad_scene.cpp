/*
 * Drives a scene and its ad videos through the same controls a player touches, with each wait
 * bounded by a frame count, so an ad that never comes yields false rather than a hang.
 */
#include "services/ad_scene.h"

#include "platform/ads/ad_service.h"
#include "platform/log/log.h"
#include "platform/script/input_actions.h"

namespace plumora::test {

namespace {
/// The service loads an ad within a second; a video lasts five.
constexpr int kLoadFrames = 100;
constexpr int kVideoFrames = 300;
}  // namespace

void AdScene::Open(std::string_view scene, AdSupply ads) {
  Restart(1, false, ads);
  Log::ClearCapture();
  LoadScene(scene);
}

bool AdScene::OnScreen(std::string_view name) { return actions().IsReady(name); }

bool AdScene::UntilAdReady() {
  // Readiness is checked before each frame, so a video already loaded costs no frames.
  for (int i = 0; i < kLoadFrames && !AdVideoReady(); ++i) Frames();
  return AdVideoReady();
}

bool AdScene::WatchToTheEnd() {
  if (!Wait("adCloseButton", kVideoFrames) || !Click("adCloseButton")) return false;
  Frames();
  return true;
}

bool AdScene::SkipIt() {
  if (!Click("adSkipButton")) return false;
  Frames();
  return true;
}

}  // namespace plumora::test
