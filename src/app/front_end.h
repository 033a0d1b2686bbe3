#pragma once
#include <string>

#include "app/options.h"

namespace plumora {

class Engine;

/// Adds the modules a run needs, in frame order (input, physics, drawing, sound): live
/// ones for a windowed game, scripted and off-screen ones for a headless run.
void AddFrontEndModules(Engine& engine, const Options& options);

/// Plays in a window until it is closed (or `options.frames` have run). Returns the exit
/// code; a display that cannot be opened gives one error line and a non-zero code.
int RunWindowed(Engine& engine, const Options& options);

/// Writes the picture of the last drawn frame to `path`; false after an error line.
bool CaptureScreenshot(Engine& engine, const std::string& path);

}  // namespace plumora
