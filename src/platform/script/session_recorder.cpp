/*
 * Turns input events into script lines as they arrive. Each handler fills a Note, and Write stamps
 * it with the frame, converts the position and lets FormatScriptLine spell it. Touches first go
 * through ScriptFinger, whose table gives every press a number the script format accepts. Finish
 * adds the closing comment and closes the file; events after it are dropped.
 */
#include "platform/script/session_recorder.h"

#include <cerrno>
#include <cstring>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/screen.h"
#include "platform/script/input_script.h"

namespace plumora {

// What one event hands to Write; a handler sets only what its action uses. `text` is a view and
// must live until Write returns.
struct SessionRecorder::Note {
  ScriptAction action;
  int finger = 0;
  Vec2 position{};  // screen pixels
  Key key = Key::Space;
  std::string_view text{};
};

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& path, const SessionStart& start,
                                                       Engine& engine) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    Log::Error("record: cannot write " + path + ": " + std::strerror(errno));
    return nullptr;
  }
  char fps[32];
  std::snprintf(fps, sizeof fps, "%g", start.fps);
  const std::string seed = std::to_string(start.seed);
  // Both opening lines start with '#', so the parser skips them on replay.
  std::fprintf(file, "# plumora session: seed %s, scene \"%s\", %s frames a second; replay with\n", seed.c_str(),
               start.scene.c_str(), fps);
  std::fprintf(file, "#   plumora --input %s --seed %s --scene \"%s\" --fps %s\n", path.c_str(), seed.c_str(),
               start.scene.c_str(), fps);
  // The recorder owns the open file from here on and closes it in Finish.
  return std::make_unique<SessionRecorder>(file, path, engine);
}

SessionRecorder::SessionRecorder(std::FILE* file, std::string path, Engine& engine)
    : file_(file), path_(std::move(path)), engine_(engine) {}

// The closing line asks the engine for its frame count, so the engine must outlive a recorder that
// is still open.
SessionRecorder::~SessionRecorder() { Finish(); }

bool SessionRecorder::Finish() {
  // A second call, such as the destructor's, writes nothing and repeats the first result.
  if (file_ == nullptr) return !failed_;
  std::fprintf(file_, "# the session ended after %lld frames\n", static_cast<long long>(engine_.GetClock().FrameCount()));
  // Write does not check its output; the stream remembers an error until this test. fclose flushes
  // what is still buffered and can fail on its own, so both results count.
  if (std::ferror(file_) != 0) failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  if (failed_) Log::Error("record: could not write all of " + path_);
  return !failed_;
}

std::int64_t SessionRecorder::Frame() const {
  // Input that arrives between frames is sampled by the next one.
  const std::int64_t frame = engine_.GetClock().FrameCount();
  // With a count of 41, input between frames is written for frame 42 and input inside the frame
  // for 41.
  return engine_.InFrame() ? frame : frame + 1;
}

int SessionRecorder::ScriptFinger(int device, bool pressing) {
  if (device == -1) return -1;  // the mouse keeps its own number
  const std::int64_t now = Frame();
  Finger* free = nullptr;
  for (Finger& f : fingers_) {
    // A finger lifted in an earlier frame is gone from the game; its number may go again.
    if (f.used && f.liftedIn >= 0 && f.liftedIn < now) f.used = false;
    // Stale entries are released before this match, so a device id that comes back in a later
    // frame gets a new number.
    if (f.used && f.device == device) {
      if (pressing) f.liftedIn = -1;  // down again before a frame saw it lift: the same press
      return f.script;
    }
    if (!f.used && free == nullptr) free = &f;
  }
  // nextFinger_ runs from 0 to 998, so this shared number is never one handed out below.
  if (free == nullptr) return kLastScriptFinger;  // more fingers than the game follows
  const auto taken = [this](int script) {
    for (const Finger& f : fingers_) {
      if (f.used && f.script == script) return true;
    }
    return false;
  };
  while (taken(nextFinger_)) nextFinger_ = (nextFinger_ + 1) % kLastScriptFinger;
  *free = {.used = true, .device = device, .script = nextFinger_};
  // Moving on even after a short tap keeps a number from returning at once; after 998 comes 0. The
  // search above always ends, as the table has far fewer entries than there are numbers.
  nextFinger_ = (nextFinger_ + 1) % kLastScriptFinger;
  return free->script;
}

void SessionRecorder::Write(const Note& note) {
  if (file_ == nullptr) return;
  ScriptLine line;
  line.frame = Frame();
  line.action = note.action;
  line.finger = note.finger;
  line.point = Screen::ToReference(note.position);
  line.key = note.key;
  line.text = std::string(note.text);
  const std::string text = FormatScriptLine(line);
  // The text goes through %s because typed text may hold a percent sign.
  std::fprintf(file_, "%s\n", text.c_str());
}

void SessionRecorder::TouchDown(int fingerId, Vec2 position) {
  Write({.action = ScriptAction::Down, .finger = ScriptFinger(fingerId, true), .position = position});
}

void SessionRecorder::TouchMove(int fingerId, Vec2 position) {
  Write({.action = ScriptAction::Move, .finger = ScriptFinger(fingerId, false), .position = position});
}

void SessionRecorder::TouchUp(int fingerId) {
  // Must come before the loop: a finger not seen before gets its entry here. The entry stays used
  // for the rest of the frame, so a new press in the same frame keeps the number.
  const int finger = ScriptFinger(fingerId, false);
  for (Finger& f : fingers_) {
    if (f.used && f.device == fingerId) f.liftedIn = Frame();
  }
  Write({.action = ScriptAction::Up, .finger = finger});
}
void SessionRecorder::KeyDown(Key key) { Write({.action = ScriptAction::KeyDown, .key = key}); }
void SessionRecorder::KeyUp(Key key) { Write({.action = ScriptAction::KeyUp, .key = key}); }

void SessionRecorder::Text(std::string_view utf8) {
  // A field drops control characters, so leaving them out of the line (where a line break
  // would end it) types the same.
  std::string kept;
  for (char c : utf8) {
    // The cast matters where char is signed: the bytes of a non-ASCII character are 0x80 and up,
    // and would compare as negative and be dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept.push_back(c);
  }
  // Input of control characters alone writes no line, since the parser refuses `type` without a
  // text.
  if (!kept.empty()) Write({.action = ScriptAction::Type, .text = kept});
}

void SessionRecorder::CancelAll() {
  for (Finger& f : fingers_) {
    // Fingers that had already lifted keep their own frame.
    if (f.used && f.liftedIn < 0) f.liftedIn = Frame();
  }
  Write({.action = ScriptAction::Cancel});
}

void SessionRecorder::Background(bool background) {
  Write({.action = background ? ScriptAction::Background : ScriptAction::Foreground});
}

}  // namespace plumora
