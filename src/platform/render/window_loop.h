#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace plumora {

class Engine;
class InputObserver;

/// What a windowed session runs for and keeps.
struct WindowLoopSettings {
  /// Frames to run before closing by itself; none: until the player closes the window.
  std::optional<std::int64_t> frames;
  /// Where to write a picture of one frame, if anywhere.
  std::optional<std::string> picturePath;
  /// The frame whose picture is kept; none: the last frame shown.
  std::optional<std::int64_t> pictureFrame;
  /// Every frame is this long for the game, and frames come no faster than that (a replay
  /// or a recording); none: each frame takes the real time since the last one.
  std::optional<double> fixedFrameSeconds;
  /// Hears the session's input as the game gets it (a session recorder); null: nobody.
  InputObserver* observer = nullptr;
  /// Asked after each frame; true ends the session (a script that failed).
  std::function<bool()> stop;
  /// Hears the end of the session once, with what the session returns (also when there was
  /// no window), after the game has had its application quit. In a browser it is the only word of the end, which comes after
  /// `RunWindowLoop` has returned to the page.
  std::function<void(bool ok)> ended;
};

/// Plays `engine` in the renderer's window: pumps SDL's events (input, resizes, focus and
/// background notices raise application pause and save the settings, closing raises
/// application quit) and runs one frame per display refresh with real frame time (or with
/// `fixedFrameSeconds`).
/// Returns false after an error line when there is no window or the picture failed. In a
/// browser the page runs the frames (one per animation frame, through
/// `emscripten_set_main_loop`): the call returns true before the first one, keeping a copy of
/// `settings` (`engine` must outlive the session), and `settings.ended` hears the end; the
/// game also pauses and saves while the page is hidden.
bool RunWindowLoop(Engine& engine, const WindowLoopSettings& settings);

}  // namespace plumora
