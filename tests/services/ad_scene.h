#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "platform/ads/local_ad_service.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora::test {

/// A scene of the game in the scene harness on a fresh game's progress, with the desktop's
/// ad service as `--ads` sets it up; frames are one physics step long.
class AdScene : public ::testing::Test, public SceneHarness {
 protected:
  /// Builds the engine afresh with the ad service having `ads` and loads `scene`.
  void Open(std::string_view scene, AdSupply ads = AdSupply::Ready);
  LocalAdService& ads() { return *engine().GetModule<LocalAdService>(); }
  /// Whether the widget `name` is on screen (and, a control, takes touches).
  bool OnScreen(std::string_view name);
  /// Runs frames until the service has a video ready; false when it never has.
  bool UntilAdReady();
  /// Watches the video on screen to its end and closes it, as a player does; the result
  /// is handed out in the last frame run.
  bool WatchToTheEnd();
  /// Skips the video on screen and runs the frame its result is handed out in.
  bool SkipIt();

 private:
  FreshProgress progress_;
};

}  // namespace plumora::test
