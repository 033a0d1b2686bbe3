#include "app/front_end.h"

#include <memory>

#include "app/autopilot.h"
#include "app/run_stats.h"
#include "platform/ads/local_ad_service.h"
#include "platform/audio/audio.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/live_input.h"
#include "platform/input/scripted_input.h"
#include "platform/log/log.h"
#include "platform/native/local_native_services.h"
#include "platform/net/http_client.h"
#include "platform/physics/physics_world.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_window.h"
#include "platform/render/window_loop.h"
#include "platform/script/input_actions.h"
#include "platform/script/script_runner.h"
#include "platform/script/session_recorder.h"
#include "platform/ui/ui_system.h"
#include "scenes/ads/house_ads.h"
#include "scenes/native_views/native_views.h"
#include "services/scoreboard_config.h"
#include "sounds/game_sounds.h"

namespace plumora {

namespace {
// A machine without a sound device still plays; it records what it would have played.
std::unique_ptr<AudioBackend> SoundFor(const Options& options) {
  if (!options.headless) {
    if (auto mixer = MixerBackend::Open()) return mixer;
    Log::Warning("plumora: no sound device; playing silently");
  }
  return std::make_unique<RecordingBackend>();
}
}  // namespace

void AddFrontEndModules(Engine& engine, const Options& options, const OffscreenDef& offscreen) {
  // The sound device makes the registered clips ahead of their use.
  RegisterGameSounds();
  // Before Input, like the autopilot, so what they queue is sampled in the same frame.
  engine.AddModule<InputActions>(engine);
  std::unique_ptr<ScriptedInput> source;
  if (options.headless) {
    source = std::make_unique<ScriptedInput>();
  } else {
    source = std::make_unique<LiveInput>();
  }
  if (options.autopilot) engine.AddModule<Autopilot>(*source);
  engine.AddModule<Input>(std::move(source));
  std::unique_ptr<RenderTarget> target;
  if (options.headless) {
    target = OffscreenTarget::Create(offscreen.width, offscreen.height, offscreen.everyFrame);
  } else {
    target = SdlWindow::Open();
  }
  engine.AddModule<UISystem>();  // after input: it hands this frame's touches to the widgets
  engine.AddModule<PhysicsWorld>();
  engine.AddModule<Audio>(SoundFor(options));
  // The desktop's game services: a local player, scores in the settings' database, the
  // game's own views, and a share sheet that keeps the shared picture in the data directory.
  engine.AddModule<LocalNativeServices>(LocalNativeServicesDef{
      .online = options.nativeOnline, .settings = LoadNativeServicesSettings(), .views = GameNativeViews()});
  // The desktop's ad service, showing the game's own house ads, unless the engine has one
  // already (a phone's bridge to its ad network).
  if (engine.GetModule<AdService>() == nullptr) {
    auto& ads = engine.AddModule<LocalAdService>(LocalAdServiceDef{.supply = options.ads});
    ads.SetScreenBuilder(BuildHouseAdScreen);
    ads.SetBannerBuilder(BuildHouseAdBanner);
  }
  // The score board's requests, driven at each frame's start without waiting on the network.
  engine.AddModule<HttpClient>();
  if (options.scoreboard) engine.AddModule<ScoreboardAddress>(*options.scoreboard);
  if (target == nullptr) return;  // logged; RunWindowed and CaptureScreenshot report it
  Renderer& renderer = engine.AddModule<Renderer>(std::move(target));
  if (options.headless && options.screenshot) renderer.RequestPictureAtFrame(options.atFrame.value_or(*options.frames));
}

void RunWindowed(Engine& engine, const Options& options, std::uint64_t seed, std::function<void(int code)> ended,
                 StartPhases* start) {
  WindowLoopSettings settings;
  if (options.frames) settings.frames = *options.frames;
  settings.picturePath = options.screenshot;
  if (options.atFrame) settings.pictureFrame = *options.atFrame;
  // A session that is recorded or replayed runs in frames of one length, so the replay
  // sees the frame times the recording saw.
  if (options.input || options.record) settings.fixedFrameSeconds = 1.0 / options.fps;
  settings.stop = [&engine, start] {
    if (start != nullptr && engine.GetClock().FrameCount() == 1) start->End("first_frame");
    return ScriptFailed(engine);
  };
  std::shared_ptr<SessionRecorder> recorder;
  if (options.record && engine.GetModule<Renderer>() != nullptr) {
    recorder = SessionRecorder::Open(*options.record, {.seed = seed, .scene = engine.ActiveScene(), .fps = options.fps},
                                     engine);
    if (recorder == nullptr) return ended(1);
    settings.observer = recorder.get();
  }
  settings.ended = [recorder, ended](bool ok) {
    if (recorder != nullptr && !recorder->Finish()) ok = false;
    ended(ok ? 0 : 1);
  };
  RunWindowLoop(engine, settings);
}

bool ScriptFailed(const Engine& engine) {
  const InputActions* actions = engine.GetModule<InputActions>();
  return actions != nullptr && actions->Script() != nullptr && actions->Script()->Failed();
}

bool CaptureScreenshot(Engine& engine, const std::string& path) {
  const Renderer* renderer = engine.GetModule<Renderer>();
  if (renderer == nullptr) {
    Log::Error("plumora: cannot write " + path + ": this run draws nothing");
    return false;
  }
  return renderer->SavePicture(path);
}

}  // namespace plumora
