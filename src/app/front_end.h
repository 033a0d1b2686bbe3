#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/options.h"
#include "platform/render/screen.h"

namespace plumora {

class Engine;
class StartPhases;

/// The off-screen picture of a headless run.
struct OffscreenDef {
  int width = Screen::kReferenceWidth;
  int height = Screen::kReferenceHeight;
  /// Draws every frame, as a window does, instead of only the frames whose picture is
  /// wanted (benchmarks of the drawn frame).
  bool everyFrame = false;
};

/// Adds the modules a run needs, in frame order (script actions, the autopilot, input,
/// physics, sound, the game services, the ad service, HTTP, drawing): live ones for a
/// windowed game, scripted and off-screen ones (`offscreen`) for a headless run.
/// InputActions is always there, for scripts and tests.
void AddFrontEndModules(Engine& engine, const Options& options, const OffscreenDef& offscreen = {});

/// Plays in a window until it is closed, `options.frames` have run or the script failed,
/// recording the session to `options.record` (with `seed` in its first line). `ended` hears
/// the exit code; a display that cannot be opened gives one error line and a non-zero code.
/// `start`, when given, has its "first_frame" phase ended after the first frame. On a desktop
/// the session has ended when the call returns; in a browser it runs in the page's frames
/// after the call (`engine` and `start` must outlive it).
void RunWindowed(Engine& engine, const Options& options, std::uint64_t seed, std::function<void(int code)> ended,
                 StartPhases* start = nullptr);

/// The input script being played has failed (its line is `Failure()`).
bool ScriptFailed(const Engine& engine);

/// Writes the picture of the last drawn frame to `path`; false after an error line.
bool CaptureScreenshot(Engine& engine, const std::string& path);

}  // namespace plumora
