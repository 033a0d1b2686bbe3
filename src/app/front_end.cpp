#include "app/front_end.h"

#include <memory>

#include "app/autopilot.h"
#include "platform/audio/audio.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/live_input.h"
#include "platform/input/scripted_input.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_window.h"
#include "platform/render/window_loop.h"
#include "platform/ui/ui_system.h"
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

void AddFrontEndModules(Engine& engine, const Options& options) {
  // The sound device converts every registered clip as it opens.
  RegisterGameSounds();
  std::unique_ptr<RenderTarget> target;
  if (options.headless) {
    auto scripted = std::make_unique<ScriptedInput>();
    // Before Input, so the taps it queues are sampled in the same frame.
    if (options.autopilot) engine.AddModule<Autopilot>(*scripted);
    engine.AddModule<Input>(std::move(scripted));
    target = OffscreenTarget::Create(Screen::kReferenceWidth, Screen::kReferenceHeight);
  } else {
    engine.AddModule<Input>(std::make_unique<LiveInput>());
    target = SdlWindow::Open();
  }
  engine.AddModule<UISystem>();  // after input: it hands this frame's touches to the widgets
  engine.AddModule<PhysicsWorld>();
  engine.AddModule<Audio>(SoundFor(options));
  if (target == nullptr) return;  // logged; RunWindowed and CaptureScreenshot report it
  Renderer& renderer = engine.AddModule<Renderer>(std::move(target));
  if (options.headless && options.screenshot) renderer.RequestPictureAtFrame(options.atFrame.value_or(*options.frames));
}

int RunWindowed(Engine& engine, const Options& options) {
  WindowLoopSettings settings;
  if (options.frames) settings.frames = *options.frames;
  settings.picturePath = options.screenshot;
  if (options.atFrame) settings.pictureFrame = *options.atFrame;
  return RunWindowLoop(engine, settings) ? 0 : 1;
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
