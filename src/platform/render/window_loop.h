#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace plumora {

class Engine;

/// What a windowed session runs for and keeps.
struct WindowLoopSettings {
  /// Frames to run before closing by itself; none: until the player closes the window.
  std::optional<std::int64_t> frames;
  /// Where to write a picture of one frame, if anywhere.
  std::optional<std::string> picturePath;
  /// The frame whose picture is kept; none: the last frame shown.
  std::optional<std::int64_t> pictureFrame;
};

/// Plays `engine` in the renderer's window: pumps SDL's events (input, resizes, focus and
/// background notices raise application pause and save the settings, closing raises
/// application quit) and runs one frame per display refresh with real frame time.
/// Returns false after an error line when there is no window or the picture failed.
bool RunWindowLoop(Engine& engine, const WindowLoopSettings& settings);

}  // namespace plumora
