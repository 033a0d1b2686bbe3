/*
 * Turns script text into ScriptLine values and back, and maps keys to their words. LoadInputScript
 * reads the whole file and hands it to ParseInputScript, which cuts it into lines and passes each
 * one with content to ParseLine; that resolves the frame, finds the action in kActions and leaves
 * the rest to Arguments. The helpers report trouble as a Problem without a place, and the first
 * one ends the parse with the file and line put in front. FormatScriptLine goes the other way, so
 * a change to the format has to be made on both sides.
 */
#include "platform/script/input_script.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/render/screen.h"
#include "unicode/utf8.h"

namespace plumora {

namespace {

// A line's frame and every count stay below this (about 19 days at 60 frames a second),
// so adding them up never overflows.
constexpr std::int64_t kLongest = 100000000;

struct ActionWord {
  std::string_view word;
  ScriptAction action;
  // Empty when the action takes no words; Arity picks its message by that.
  std::string_view usage;  // what follows the word, for messages
};

// Parser, formatter and messages share this table. A new action needs a row here as well as a case
// in Arguments and FormatScriptLine; without the row its word is refused as unknown.
constexpr ActionWord kActions[] = {
    {"tap", ScriptAction::Tap, "X Y"},
    {"hold", ScriptAction::Hold, "X Y N"},
    {"click", ScriptAction::Click, "NAME"},
    {"drag", ScriptAction::Drag, "NAME V"},
    {"key", ScriptAction::Key, "K"},
    {"type", ScriptAction::Type, "TEXT"},
    {"shot", ScriptAction::Shot, "FILE.png"},
    {"dump", ScriptAction::Dump, "FILE.json"},
    {"wait", ScriptAction::Wait, "NAME [N]"},
    {"down", ScriptAction::Down, "F X Y"},
    {"move", ScriptAction::Move, "F X Y"},
    {"up", ScriptAction::Up, "F"},
    {"keydown", ScriptAction::KeyDown, "K"},
    {"keyup", ScriptAction::KeyUp, "K"},
    {"cancel", ScriptAction::Cancel, ""},
    {"background", ScriptAction::Background, ""},
    {"foreground", ScriptAction::Foreground, ""},
};

const ActionWord& WordOf(ScriptAction action) {
  for (const ActionWord& a : kActions) {
    if (a.action == action) return a;
  }
  // Reached only by an action without a row; the function returns a reference, so it has to give
  // some row.
  return kActions[0];
}

struct KeyWord {
  std::string_view word;
  Key key;
};

// ScriptKeyName and ScriptKeyFromName both search this table before they try letters and digits,
// one by key and one by word, so a word or a key may stand in it only once.
constexpr KeyWord kNamedKeys[] = {
    {"space", Key::Space}, {"escape", Key::Escape}, {"back", Key::Back},   {"enter", Key::Return},
    {"backspace", Key::Backspace}, {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},
    {"down", Key::Down},
};

// A character's position here is its key's distance from Key::A, and in kDigits from Key::Digit0:
// `c` at 2 is the key two after Key::A. Both directions rely on those keys lying in this order
// without gaps. Capitals are absent, so `A` is not a key word.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Why a line failed, without its place.
struct Problem {
  std::string what;
};

// The words of a line after its action: split at spaces, a word in double quotes may hold
// spaces, and a word starting with '#' ends the line.
std::variant<std::vector<std::string>, Problem> Words(std::string_view rest) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < rest.size() && IsSpace(rest[i])) ++i;
    // '#' and the double quote are special only where a word starts: `a#b` is one word, while `a
    // #b` ends after `a`.
    if (i == rest.size() || rest[i] == '#') return words;
    if (rest[i] == '"') {
      const std::size_t close = rest.find('"', i + 1);
      if (close == std::string_view::npos) return Problem{"a name in quotes has no closing quote"};
      // The quotes are dropped and a '#' between them is plain text. Quotes with nothing between
      // them give an empty word, which Arguments refuses as a NAME.
      words.emplace_back(rest.substr(i + 1, close - i - 1));
      i = close + 1;
      if (i < rest.size() && !IsSpace(rest[i])) return Problem{"a closing quote must end its word"};
      continue;
    }
    const std::size_t start = i;
    while (i < rest.size() && !IsSpace(rest[i])) ++i;
    words.emplace_back(rest.substr(start, i - start));
  }
}

// Takes digits with an optional minus; a plus sign, a space or a fraction fails. `out` is written
// only on success.
bool WholeNumber(std::string_view text, std::int64_t& out) {
  // Twelve digits reach 999999999999 at most, so the sum below stays far inside 64 bits and needs
  // no overflow test.
  if (text.empty() || text.size() > 12) return false;
  std::int64_t value = 0;
  std::size_t i = text[0] == '-' ? 1 : 0;
  // A minus with no digit after it.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = text[0] == '-' ? -value : value;
  return true;
}

// When the range is what fails, `out` already holds the number, so it counts only if nullopt comes
// back. Both `least` and kLongest are allowed.
std::optional<Problem> Count(std::string_view text, std::string_view what, std::int64_t least, std::int64_t& out) {
  if (!WholeNumber(text, out)) return Problem{std::string(what) + " '" + std::string(text) + "' is not a whole number"};
  if (out < least || out > kLongest) {
    return Problem{std::string(what) + " " + std::string(text) + " must be between " + std::to_string(least) + " and " +
                   std::to_string(kLongest)};
  }
  return std::nullopt;
}

std::optional<Problem> Number(std::string_view text, std::string_view what, double low, double high, double& out) {
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  // strtod sets errno when a value is out of range but does not clear it, so an old error would
  // make a good number fail.
  errno = 0;
  out = std::strtod(copy.c_str(), &end);
  // `12px` fails because `end` stops at the p. strtod reads `inf` and `nan` without an error, so
  // isfinite has to turn them away; NaN would also pass the range test below, where both
  // comparisons are false for it.
  if (copy.empty() || end != copy.c_str() + copy.size() || errno != 0 || !std::isfinite(out)) {
    return Problem{std::string(what) + " '" + copy + "' is not a number"};
  }
  if (out < low || out > high) {
    char range[64];
    std::snprintf(range, sizeof range, " must be between %g and %g", low, high);
    return Problem{std::string(what) + " " + copy + range};
  }
  return std::nullopt;
}

// Reads two words from `at` on without checking that they exist, so Arity must have passed first.
// The edges count as inside: X may be 0 or the full reference width.
std::optional<Problem> Point(const std::vector<std::string>& words, std::size_t at, ReferencePoint& out) {
  if (auto p = Number(words[at], "X", 0, Screen::kReferenceWidth, out.x)) return p;
  return Number(words[at + 1], "Y", 0, Screen::kReferenceHeight, out.y);
}

std::optional<Problem> KeyWordOf(std::string_view text, Key& out) {
  if (auto key = ScriptKeyFromName(text)) {
    out = *key;
    return std::nullopt;
  }
  return Problem{"unknown key '" + std::string(text) +
                 "' (keys: space, escape, back, enter, backspace, left, right, up, down, a to z, 0 to 9)"};
}

std::optional<Problem> FileOf(const std::string& file, std::string_view extension, std::string& out) {
  // The length test comes first so that the subtraction cannot wrap below zero, and `<=` also
  // refuses a bare `.png`. Case matters: `a.PNG` fails.
  if (file.size() <= extension.size() || file.compare(file.size() - extension.size(), extension.size(), extension) != 0) {
    return Problem{"'" + file + "' must name a " + std::string(extension) + " file"};
  }
  out = file;
  return std::nullopt;
}

// Whether a line's words fit its action; `count` words are needed, `optional` more allowed.
std::optional<Problem> Arity(const ActionWord& a, std::size_t got, std::size_t count, std::size_t optional = 0) {
  // `wait` asks for 1 with 1 optional, so one or two words fit. `tap 5` has one word of two and
  // gives "expected 'tap X Y'".
  if (got >= count && got <= count + optional) return std::nullopt;
  std::string usage = std::string(a.word) + (a.usage.empty() ? "" : " " + std::string(a.usage));
  return Problem{a.usage.empty() ? std::string(a.word) + " takes nothing after it" : "expected '" + usage + "'"};
}

// Reads what follows the action word into `line`.
std::optional<Problem> Arguments(const ActionWord& a, std::string_view rest, ScriptLine& line) {
  // Handled before Words, which would cut the text at spaces and end it at a '#'.
  if (a.action == ScriptAction::Type) {
    // The text is the rest of the line as typed, after the one space that ends the word.
    if (rest.empty() || !IsSpace(rest[0]) || rest.size() == 1) return Problem{"expected 'type TEXT'"};
    // Only the first space or tab is the separator. After `type` and two spaces, the second one
    // belongs to the text.
    const std::string_view text = rest.substr(1);
    if (!IsValidUtf8(text)) return Problem{"the text is not valid UTF-8"};
    line.text = std::string(text);
    return std::nullopt;
  }
  auto split = Words(rest);
  if (auto* problem = std::get_if<Problem>(&split)) return *problem;
  const auto& w = std::get<std::vector<std::string>>(split);
  std::int64_t finger = 0;
  // Each case that indexes `w` calls Arity first, and that check is what keeps the indexes in
  // range.
  switch (a.action) {
    case ScriptAction::Tap:
      if (auto p = Arity(a, w.size(), 2)) return p;
      return Point(w, 0, line.point);
    case ScriptAction::Hold:
      if (auto p = Arity(a, w.size(), 3)) return p;
      if (auto p = Point(w, 0, line.point)) return p;
      return Count(w[2], "N", 1, line.frames);
    case ScriptAction::Click:
      if (auto p = Arity(a, w.size(), 1)) return p;
      line.text = w[0];
      return line.text.empty() ? std::optional<Problem>(Problem{"the NAME is empty"}) : std::nullopt;
    case ScriptAction::Drag:
      if (auto p = Arity(a, w.size(), 2)) return p;
      line.text = w[0];
      if (line.text.empty()) return Problem{"the NAME is empty"};
      return Number(w[1], "V", 0, 1, line.value);
    case ScriptAction::Key:
    case ScriptAction::KeyDown:
    case ScriptAction::KeyUp:
      if (auto p = Arity(a, w.size(), 1)) return p;
      return KeyWordOf(w[0], line.key);
    case ScriptAction::Shot:
      if (auto p = Arity(a, w.size(), 1)) return p;
      return FileOf(w[0], ".png", line.text);
    case ScriptAction::Dump:
      if (auto p = Arity(a, w.size(), 1)) return p;
      return FileOf(w[0], ".json", line.text);
    case ScriptAction::Wait:
      if (auto p = Arity(a, w.size(), 1, 1)) return p;
      line.text = w[0];
      if (line.text.empty()) return Problem{"the NAME is empty"};
      // Set first, so a `wait` without N keeps it. An N of 0 is allowed and means the widget must
      // be ready in the very frame the wait begins.
      line.frames = kDefaultWaitFrames;
      return w.size() == 2 ? Count(w[1], "N", 0, line.frames) : std::nullopt;
    case ScriptAction::Down:
    case ScriptAction::Move:
    case ScriptAction::Up:
      if (auto p = Arity(a, w.size(), a.action == ScriptAction::Up ? 1 : 3)) return p;
      if (!WholeNumber(w[0], finger) || finger < -1 || finger > kLastScriptFinger) {
        return Problem{"finger '" + w[0] + "' must be a whole number from -1 to " + std::to_string(kLastScriptFinger)};
      }
      // The range was tested on the 64-bit value, so the cast to int loses nothing.
      line.finger = static_cast<int>(finger);
      return a.action == ScriptAction::Up ? std::nullopt : Point(w, 1, line.point);
    // `type` has already returned above; its label only completes the list of actions.
    case ScriptAction::Type:
    case ScriptAction::Cancel:
    case ScriptAction::Background:
    case ScriptAction::Foreground:
      return Arity(a, w.size(), 0);
  }
  return std::nullopt;
}

std::string ActionList() {
  std::string list;
  for (const ActionWord& a : kActions) list += (list.empty() ? "" : ", ") + std::string(a.word);
  return list;
}

// Reads one line that is not blank or a comment; `previous` is the frame of the line before.
std::optional<Problem> ParseLine(std::string_view text, std::int64_t previous, ScriptLine& line) {
  std::size_t i = 0;
  while (i < text.size() && !IsSpace(text[i])) ++i;
  const std::string_view frame = text.substr(0, i);
  // The caller passes a text that is not empty and does not start with a space, so `frame` has at
  // least one character to look at.
  const bool relative = frame[0] == '+';
  std::int64_t count = 0;
  // A lone `+` leaves an empty text, which WholeNumber refuses; `+-5` reads as -5 and fails the
  // test against 0.
  if (!WholeNumber(relative ? frame.substr(1) : frame, count) || count < 0 || count > kLongest) {
    return Problem{"a line starts with its frame, N or +N (N a whole number up to " + std::to_string(kLongest) +
                   "), not '" + std::string(frame) + "'"};
  }
  // `previous` is already resolved, so relative lines chain: 10, +5, +5 gives 10, 15, 20. It is 0
  // before the first line, where `+1` therefore means frame 1 and `+0` is refused below.
  line.frame = relative ? previous + count : count;
  if (line.frame < 1) return Problem{"frames count from 1, the first frame"};
  if (line.frame < previous) {
    return Problem{"frame " + std::to_string(line.frame) + " is before frame " + std::to_string(previous) +
                   " of the line before; frames never go backwards"};
  }

  while (i < text.size() && IsSpace(text[i])) ++i;
  std::size_t end = i;
  while (end < text.size() && !IsSpace(text[end])) ++end;
  const std::string_view word = text.substr(i, end - i);
  if (word.empty() || word[0] == '#') return Problem{"the frame has no action after it"};
  for (const ActionWord& a : kActions) {
    if (a.word != word) continue;
    line.action = a.action;
    // The rest is passed with the space in front of it, because `type` has to find its separator
    // there.
    return Arguments(a, text.substr(end), line);
  }
  return Problem{"unknown action '" + std::string(word) + "' (actions: " + ActionList() + ")"};
}

std::string Place(const std::string& file, int number) { return "script " + file + ":" + std::to_string(number) + ": "; }

// The shortest decimal that reads back as exactly `value`.
std::string FormatNumber(double value) {
  char text[32];
  // 17 significant digits tell any two doubles apart, so a finite value always finds its match.
  // 540 gives 5e+02 with one digit and 5.4e+02 with two, which is equal and kept; Number reads
  // that form back through strtod.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string Quoted(const std::string& name) {
  // Words would split a bare name at a space or tab, and take one that starts with '#' for a
  // comment.
  return name.find_first_of(" \t#") == std::string::npos ? name : "\"" + name + "\"";
}

}  // namespace

std::variant<InputScript, std::string> ParseInputScript(std::string_view text, const std::string& file) {
  InputScript script;
  script.file = file;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // an editor's byte-order mark
  std::int64_t previous = 0;
  int number = 0;
  while (!text.empty()) {
    // Blank lines and comments count too, so that messages give the line an editor shows.
    ++number;
    const std::size_t newline = text.find('\n');
    std::string_view raw = text.substr(0, newline);
    // A last line without a newline takes all that is left, which ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    // Lines ended by CR LF still carry the CR here, and it would become part of the last word or
    // of a typed text.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::size_t start = 0;
    while (start < raw.size() && IsSpace(raw[start])) ++start;
    if (start == raw.size() || raw[start] == '#') continue;
    // Comment lines have been skipped by now, so only lines with an action are tested.
    if (raw.find('\0') != std::string_view::npos) return Place(file, number) + "the line holds a NUL byte";
    ScriptLine line;
    line.line = number;
    // Leading spaces are cut but trailing ones stay, since they belong to the text of `type`. A
    // problem discards the lines read so far.
    if (auto problem = ParseLine(raw.substr(start), previous, line)) return Place(file, number) + problem->what;
    previous = line.frame;
    script.lines.push_back(std::move(line));
  }
  return script;
}

std::variant<InputScript, std::string> LoadInputScript(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return "script " + path + ": cannot read it (" + std::strerror(errno) + ")";
  std::string text;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, got);
  // fread returns 0 at the end of the file and on an error alike. Only ferror tells them apart,
  // and it must be asked before fclose ends the stream.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return "script " + path + ": cannot read it";
  auto parsed = ParseInputScript(text, path);
  auto* script = std::get_if<InputScript>(&parsed);
  if (script == nullptr) return parsed;
  for (const ScriptLine& line : script->lines) {
    if (line.action != ScriptAction::Shot && line.action != ScriptAction::Dump) continue;
    const std::filesystem::path out(line.text);
    // For `shots/a.png` this is `shots`; a bare `a.png` has no parent path, so the working
    // directory is tested.
    const std::filesystem::path dir = out.has_parent_path() ? out.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    // With `ec` a failed lookup returns false instead of throwing, so a directory that cannot be
    // examined is reported like a missing one.
    if (!std::filesystem::is_directory(dir, ec)) {
      return Place(path, line.line) + "directory '" + dir.string() + "' of " + line.text + " does not exist";
    }
  }
  return parsed;
}

// Writes the frame as an absolute number, not as +N, so a line keeps its meaning without the one
// before. Only the fields its action uses are written; the others may hold anything.
std::string FormatScriptLine(const ScriptLine& line) {
  std::string text = std::to_string(line.frame) + " " + std::string(WordOf(line.action).word);
  const auto point = [&] { return " " + FormatNumber(line.point.x) + " " + FormatNumber(line.point.y); };
  switch (line.action) {
    case ScriptAction::Tap: return text + point();
    case ScriptAction::Hold: return text + point() + " " + std::to_string(line.frames);
    case ScriptAction::Click:
    case ScriptAction::Shot:
    case ScriptAction::Dump: return text + " " + Quoted(line.text);
    case ScriptAction::Drag: return text + " " + Quoted(line.text) + " " + FormatNumber(line.value);
    // N is written even when it equals the default.
    case ScriptAction::Wait: return text + " " + Quoted(line.text) + " " + std::to_string(line.frames);
    case ScriptAction::Key:
    case ScriptAction::KeyDown:
    case ScriptAction::KeyUp: return text + " " + std::string(ScriptKeyName(line.key));
    // Goes out without quotes, as the parser takes the rest of the line literally. A line break in
    // it would start a new line, so the caller has to keep those out.
    case ScriptAction::Type: return text + " " + line.text;
    case ScriptAction::Down:
    case ScriptAction::Move: return text + " " + std::to_string(line.finger) + point();
    case ScriptAction::Up: return text + " " + std::to_string(line.finger);
    case ScriptAction::Cancel:
    case ScriptAction::Background:
    case ScriptAction::Foreground: return text;
  }
  return text;
}

// The view points into constant tables and literals, so it stays valid for the whole run.
std::string_view ScriptKeyName(Key key) {
  for (const KeyWord& k : kNamedKeys) {
    if (k.key == key) return k.word;
  }
  const std::size_t i = KeyIndex(key);
  if (i >= KeyIndex(Key::A) && i <= KeyIndex(Key::Z)) return kLetters.substr(i - KeyIndex(Key::A), 1);
  if (i >= KeyIndex(Key::Digit0) && i <= KeyIndex(Key::Digit9)) return kDigits.substr(i - KeyIndex(Key::Digit0), 1);
  return "?";
}

std::optional<Key> ScriptKeyFromName(std::string_view name) {
  for (const KeyWord& k : kNamedKeys) {
    if (k.word == name) return k.key;
  }
  // Past the table a word is one character; without this test `ab` would pass as `a`.
  if (name.size() != 1) return std::nullopt;
  if (const std::size_t letter = kLetters.find(name[0]); letter != std::string_view::npos) {
    return static_cast<Key>(KeyIndex(Key::A) + letter);
  }
  if (const std::size_t digit = kDigits.find(name[0]); digit != std::string_view::npos) {
    return static_cast<Key>(KeyIndex(Key::Digit0) + digit);
  }
  return std::nullopt;
}

}  // namespace plumora
