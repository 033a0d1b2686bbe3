#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/ad_service.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace plumora {

class Engine;

/// What the desktop's ad service has to show.
enum class AdSupply {
  /// Every placement has an ad once the service has loaded it.
  Ready,
  /// No placement ever has one: nothing is ready, a show fails.
  None,
  /// Ads are ready, but every show fails and no banner appears.
  Fail,
};

/// The full-screen video as the game draws it: built when a video starts, told how far it
/// has played, and taken away by the service when it closes.
class AdScreen : public Behaviour {
 public:
  /// `played` of `length` seconds have run.
  virtual void ShowProgress(float played, float length) = 0;
  /// The video has run to its end: the close control shows, the skip control goes.
  virtual void ShowEnded() = 0;
};

/// What the screen's controls do.
struct AdScreenControls {
  /// Closes the video before its end: Skipped.
  std::function<void()> skip;
  /// Closes the video: Finished once it has run to its end, Skipped before.
  std::function<void()> close;
};

/// Builds the screen of a video of `placement` on a canvas of its own that draws over every
/// scene, and returns the behaviour on its root object.
using AdScreenBuilder = std::function<AdScreen*(Engine&, std::string_view placement, const AdScreenControls&)>;
/// Builds the banner of `placement` on a canvas of its own and returns its root object.
using AdBannerBuilder = std::function<GameObject*(Engine&, std::string_view placement)>;

/// How the desktop's ad service behaves.
struct LocalAdServiceDef {
  AdSupply supply = AdSupply::Ready;
  /// Seconds of real time an ad takes to load: after Initialize, and again after each video.
  float loadSeconds = 1;
  /// Length of a video in seconds of real time (the simulated clock in headless runs).
  float videoSeconds = 5;
};

/// The desktop's advertising service: it behaves as a phone's ad network does, with house
/// ads the game draws itself. A video covers the screen (the game's screen builder), holds
/// the game's music and sounds, counts down `videoSeconds` and offers a close control at its
/// end; closing then is Finished, closing or skipping earlier is Skipped, and a video that
/// cannot show is Failed. The banner is the game's banner builder's, kept over every scene
/// until hidden. Without a builder a video fails and no banner shows.
class LocalAdService : public AdService {
 public:
  explicit LocalAdService(const LocalAdServiceDef& def = {});

  /// The game's pictures of a video and of a banner.
  void SetScreenBuilder(AdScreenBuilder builder) { screenBuilder_ = std::move(builder); }
  void SetBannerBuilder(AdBannerBuilder builder) { bannerBuilder_ = std::move(builder); }

  bool IsSupported() const override { return true; }
  /// Refuses an empty game ID with one error line; a second call changes nothing.
  void Initialize(std::string_view gameId) override;
  bool IsInitialized() const { return initialized_; }
  bool IsReady() const override;
  bool IsReady(std::string_view placement) const override;
  void ShowBanner(std::string_view placement) override;
  void HideBanner() override;
  /// The banner is on screen.
  bool BannerShown() const { return static_cast<bool>(banner_); }

  /// The video's screen is up.
  bool IsShowing() const override { return onScreen_; }
  /// The screen of the video now showing, or nullptr.
  AdScreen* Screen() const { return screen_.Get(); }

 protected:
  void StartShow(std::string_view placement) override;
  void Update() override;

 private:
  /// Takes the video's screen away, gives the sound back and answers `result`.
  void Close(ShowResult result);
  /// An ad has loaded, whether or not a video shows now.
  bool HasAd() const;

  LocalAdServiceDef def_;
  AdScreenBuilder screenBuilder_;
  AdBannerBuilder bannerBuilder_;
  bool initialized_ = false;
  /// Real seconds until the next ad has loaded.
  float loading_ = 0;
  Ref<AdScreen> screen_;
  /// A video's screen is up (and `screen_` should hold it).
  bool onScreen_ = false;
  float played_ = 0;
  bool ended_ = false;
  Ref<GameObject> banner_;
};

}  // namespace plumora
