#pragma once
// Input scripts: the text format of scripted play and recorded sessions.
//
// One action a line, each line starting with the frame it happens at: `N` counts from the
// first frame of the process (frame 1), `+N` from the frame of the line before. Frames
// never go backwards; several lines may share a frame and run in their order. `#` starts a
// comment (except inside the text of `type`); blank lines are allowed. Points are in
// reference units: the 1080 x 1920 portrait reference over the whole screen, origin at the
// top-left, y down. A NAME with spaces is written in double quotes.
//
//   tap X Y          a touch down this frame and up the next
//   hold X Y N       a touch held for N frames
//   click NAME       a tap at the centre of the visible widget NAME
//   drag NAME V      moves the slider NAME to the share V (0 to 1) of its range
//   key K            a key pressed this frame and released the next
//   type TEXT        text (the rest of the line) into the focused text field
//   shot FILE.png    a picture of this frame
//   dump FILE.json   the visible widgets of this frame
//   wait NAME [N]    holds the script until NAME is visible (and takes touches), N frames
//                    at most (36000)
// and, for recorded sessions, the input as it came:
//   down F X Y       finger F touches down        move F X Y    finger F moves
//   up F             finger F lifts               keydown K / keyup K
//   cancel           every finger and key dropped (the window lost focus)
//   background       the game goes to the background      foreground   and comes back
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace plumora {

/// What a line of a script does.
enum class ScriptAction : std::uint8_t {
  Tap, Hold, Click, Drag, Key, Type, Shot, Dump, Wait,
  Down, Move, Up, KeyDown, KeyUp, Cancel, Background, Foreground,
};

/// One line of a script, as read.
struct ScriptLine {
  /// The frame it happens at, counted from the first frame of the process (1), before any
  /// `wait` holds the script.
  std::int64_t frame = 1;
  /// Where it stands in its file (1 is the first line), for messages.
  int line = 0;
  ScriptAction action = ScriptAction::Tap;
  /// tap, hold, down, move.
  ReferencePoint point{};
  /// down, move, up.
  int finger = 0;
  /// hold: frames held; wait: frames waited at most.
  std::int64_t frames = 0;
  /// drag: the share of the slider's range.
  double value = 0;
  /// key, keydown, keyup.
  Key key = Key::Space;
  /// click, drag, wait: the NAME; type: the text; shot, dump: the file.
  std::string text;
};

/// A whole script and the file it came from.
struct InputScript {
  std::string file;
  std::vector<ScriptLine> lines;
};

/// Longest `wait` unless a line says otherwise: ten minutes at 60 frames a second.
inline constexpr std::int64_t kDefaultWaitFrames = 36000;
/// Fingers a script may name in `down`, `move` and `up`: -1 (the mouse) to this.
inline constexpr int kLastScriptFinger = 999;

/// Reads a script's text; `file` names it in messages. A malformed line gives the message
/// "script FILE:LINE: what is wrong" instead.
std::variant<InputScript, std::string> ParseInputScript(std::string_view text, const std::string& file);

/// Reads the script at `path`, and checks that the directories of its `shot` and `dump`
/// files exist; a file that cannot be read gives "script FILE: why".
std::variant<InputScript, std::string> LoadInputScript(const std::string& path);

/// `line` in the script format, without a line end (what ParseInputScript reads back).
std::string FormatScriptLine(const ScriptLine& line);

/// A key's word in scripts ("space", "enter", "a", "7", ...).
std::string_view ScriptKeyName(Key key);
/// The key a script's word names.
std::optional<Key> ScriptKeyFromName(std::string_view name);

}  // namespace plumora
