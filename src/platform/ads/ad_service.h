#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/module.h"

namespace plumora {

/// How a shown video ended.
enum class ShowResult { Failed, Skipped, Finished };
/// The result's name ("Failed", "Skipped", "Finished").
const char* ShowResultName(ShowResult result);

/// What a show request carries.
struct ShowOptions {
  /// Hears the video's one result, on the main loop, at a later frame than the request.
  std::function<void(ShowResult)> resultCallback;
};

/// The advertising service: videos and banners shown by placement name. One implementation
/// per platform stands behind it (the desktop's LocalAdService; a phone's bridge to its ad
/// network's SDK, see docs/ads.md), all with the same promises:
///
/// - Every Show ends in exactly one result, handed to its callback on the main loop at the
///   start of a frame later than the Show call, never inside it: a video that cannot start
///   is Failed at the next frame. A Show while another video has not answered yet fails
///   that way too, and leaves the other alone.
/// - An implementation reports the end of its video through `Complete`, from any thread
///   (a phone SDK calls back on its own); the service takes it to the main loop.
/// - Nothing waits: readiness is a query, showing is a request.
/// @warning One ad service at a time (one engine at a time).
class AdService : public EngineModule {
 public:
  AdService();
  ~AdService() override;
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  /// The engine's ad service, or nullptr when it has none.
  static AdService* Current();

  /// Whether the service can run on this device at all.
  virtual bool IsSupported() const = 0;
  /// Starts the service for the game's account with the ad network.
  virtual void Initialize(std::string_view gameId) = 0;
  /// A video is loaded and can be shown now.
  virtual bool IsReady() const = 0;
  /// The placement has an ad loaded ("banner" for the banner).
  virtual bool IsReady(std::string_view placement) const = 0;
  /// Shows the video of `placement`; its result reaches `options.resultCallback` later.
  void Show(std::string_view placement, ShowOptions options);
  /// Shows the banner of `placement` along the bottom of the screen, over every scene,
  /// until HideBanner.
  virtual void ShowBanner(std::string_view placement) = 0;
  virtual void HideBanner() = 0;
  /// A video covers the game's screen. By default from Show until its result has been
  /// handed out, as a phone's ad screen stays until it answers.
  virtual bool IsShowing() const { return pending_; }

  /// Hands out the results that arrived before this frame, then runs the implementation's
  /// own frame work.
  void BeginFrame() final;

 protected:
  /// Puts the video of `placement` on screen. Called only while no other video waits for
  /// its answer; the implementation answers with one `Complete`, at once or later.
  virtual void StartShow(std::string_view placement) = 0;
  /// The video on screen has ended with `result`. Any thread. A second answer for the same
  /// video is ignored.
  void Complete(ShowResult result);
  /// Each frame on the main loop, after the results have been handed out.
  virtual void Update() {}

 private:
  struct Answer {
    std::function<void(ShowResult)> callback;
    ShowResult result = ShowResult::Failed;
    /// The frame it arrived in; it is handed out from the next one on.
    std::int64_t frame = 0;
    /// The answer of the video on screen (not of a request refused while it showed).
    bool endsShow = false;
  };

  void Queue(Answer answer);
  std::int64_t ArrivalFrame() const;

  const std::thread::id mainThread_ = std::this_thread::get_id();
  /// A video was asked for and its result has not been handed out yet.
  bool pending_ = false;
  std::mutex lock_;
  /// The callback of the video on screen until its answer comes (guarded by `lock_`).
  std::optional<std::function<void(ShowResult)>> awaiting_;
  /// Answers not yet handed out (guarded by `lock_`), and those being handed out now.
  std::vector<Answer> answers_;
  std::vector<Answer> due_;
};

/// Whether the engine's ad service has a video ready; false without one.
bool AdVideoReady();

}  // namespace plumora
