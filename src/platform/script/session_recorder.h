#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/input/input_observer.h"

namespace plumora {

class Engine;

/// What a replay needs to start as the recorded session did.
struct SessionStart {
  std::uint64_t seed = 0;
  std::string scene;
  /// Frames a second; the session runs in frames of exactly 1 / fps seconds.
  double fps = 60;
};

/// Writes a player's session in a window as an input script: every touch, key, typed text
/// and trip to the background, at the frame whose input it became, in the low-level
/// actions (down, move, up, keydown, keyup, type, cancel, background, foreground). Played
/// back with `--input FILE --seed S` in frames of the same length, the game gets the same
/// input in the same frames and plays the same.
///
/// The first line is a comment with the seed and the command line of a replay; the last
/// says how many frames the session ran. Lines are written as they come (a crash loses at
/// most what the C library still buffers).
class SessionRecorder : public InputObserver {
 public:
  /// Starts the file at `path` (replacing it); nullptr after one error line.
  static std::unique_ptr<SessionRecorder> Open(const std::string& path, const SessionStart& start, Engine& engine);
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  /// Writes the closing line and closes the file; false after one error line when the file
  /// could not be written.
  bool Finish();

  void TouchDown(int fingerId, Vec2 position) override;
  void TouchMove(int fingerId, Vec2 position) override;
  void TouchUp(int fingerId) override;
  void KeyDown(Key key) override;
  void KeyUp(Key key) override;
  void Text(std::string_view utf8) override;
  void CancelAll() override;
  void Background(bool background) override;

  SessionRecorder(std::FILE* file, std::string path, Engine& engine);

 private:
  struct Note;
  // A device's finger id and the script's one for it. Devices may number touches past what a
  // script takes (some count every touch ever made), so the script numbers them itself.
  struct Finger {
    bool used = false;
    int device = 0;
    int script = 0;
    std::int64_t liftedIn = -1;  // the frame it lifted in; -1 while down
  };

  std::int64_t Frame() const;
  int ScriptFinger(int device, bool pressing);
  void Write(const Note& note);

  std::array<Finger, 32> fingers_{};
  int nextFinger_ = 0;
  std::FILE* file_;
  std::string path_;
  Engine& engine_;
  bool failed_ = false;
};

}  // namespace plumora
