#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/widget_finder.h"

namespace plumora {

class Engine;
class ScriptRunner;
class ScriptedInput;
struct InputScript;

/// How an action went: empty when done, else why not (a sentence without the frame).
struct ActionResult {
  std::string error;

  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

/// The actions of input scripts as calls on a running engine: what a player does with a
/// finger and a keyboard, and what a tester looks at. Input scripts play through it
/// (`Play`), and C++ tests call it directly; it is the one implementation of both.
///
/// Add it before the Input module (AddFrontEndModules does): the engine's input source must
/// be a ScriptedInput (a headless run's, or a window's LiveInput, which is one too).
///
/// Everything goes the way a player's input goes:
///   - Points are in reference units: the 1080 x 1920 portrait reference stretched over the
///     whole screen, origin at the top-left, y down. They are mapped to screen pixels as a
///     real touch is, and the touches reach the input source as the window's would, so the
///     game and the widgets see them exactly as a player's.
///   - Keys go to the focused text field first, as typing does, then to the game.
///   - A call made between frames (a test) acts in the next frame; a call made by a script
///     line at the start of its frame acts in that frame. A touch that begins in frame N is
///     sampled Began in frame N; a tap lifts in frame N + 1, and a button it lands on is
///     clicked then, when the finger lifts.
///
///   InputActions& act = *engine.GetModule<InputActions>();
///   ASSERT_TRUE(act.Click("optionsPanel/musicSlider").Ok());   // an error says why not
///   engine.RunFrames(2, 1 / 60.0);
///
/// Widgets are found by NAME as WidgetFinder describes (their name, or the end of their
/// path); only visible widgets count, and a NAME that matches several is an error.
class InputActions : public EngineModule {
 public:
  /// Frames a drag moves for, from the frame after its press; it lifts one frame later.
  static constexpr int kDragMoves = 8;
  /// Taps, holds and drags touch with finger ids from here, a fresh one for each, so two
  /// gestures never merge; `Down` takes the low ones that recorded sessions use.
  static constexpr int kFirstGestureFinger = 1000;

  explicit InputActions(Engine& engine);
  ~InputActions() override;
  InputActions(const InputActions&) = delete;
  InputActions& operator=(const InputActions&) = delete;

  // ---- touches -------------------------------------------------------------------------
  /// A touch down at `point` and up in the next frame.
  ActionResult Tap(ReferencePoint point);
  /// A touch down at `point` for `frames` frames (1 is a tap).
  ActionResult Hold(ReferencePoint point, std::int64_t frames);
  /// A tap at the centre of the visible widget `name`. Fails when no visible widget or
  /// several match, or when something else would take a touch at its centre (a widget
  /// lying over it, or nothing: the touch would go to the game).
  ActionResult Click(std::string_view name);
  /// Moves the visible slider `name` to the share `value` (0 to 1) of its range: a finger
  /// presses at the slider's value on its track, moves over kDragMoves frames to the new
  /// value and lifts. Fails as Click does, or when the widget is no slider or is off.
  ActionResult Drag(std::string_view name, double value);

  // ---- keys and text -------------------------------------------------------------------
  /// A key press and release: down this frame, up the next.
  void TapKey(Key key);
  void KeyDown(Key key);
  void KeyUp(Key key);
  /// Text (UTF-8) typed into the focused text field; fails when no field is focused.
  ActionResult Type(std::string_view text);

  // ---- the input as it came, for recorded sessions --------------------------------------
  /// Finger `finger` touches down at `point` and stays down.
  void Down(int finger, ReferencePoint point);
  void Move(int finger, ReferencePoint point);
  void Up(int finger);
  /// Drops every finger and key, as when the window loses focus.
  void Cancel();
  /// The game goes to the background (saving, as a phone's game must) or comes back.
  void Background(bool background);

  // ---- looking -------------------------------------------------------------------------
  /// Writes a picture of the frame (this one when a script line asks at its start, else
  /// the next) to `path` once it is drawn.
  void Shot(std::string path);
  /// Writes the screen dump (see DumpScreen) of the same frame to `path`, as it is drawn.
  void Dump(std::string path);
  /// True when a visible widget matches `name` and, if it is a control, takes touches.
  bool IsReady(std::string_view name);
  /// Why `name` cannot be pressed now, as a script's error says it: no visible widget
  /// "name" (visible buttons: ...).
  std::string WhyNotReady(std::string_view name);
  /// Pictures and dumps that could not be written (each logged once).
  int FailedWrites() const { return failedWrites_; }
  /// The finder the actions look with (its last list stays readable).
  WidgetFinder& Finder() { return finder_; }

  // ---- scripts ---------------------------------------------------------------------------
  /// Plays `script` from now on: each frame's lines at the start of their frame.
  void Play(InputScript script);
  /// The script being played, or nullptr.
  const ScriptRunner* Script() const { return script_.get(); }

  void BeginFrame() override;
  void Draw() override;
  void EndFrame() override;

 private:
  // A touch that lasts several frames: down at `from` in frame `start`, moving to `to`
  // over `moves` frames, lifted in frame `start + length`.
  struct Gesture {
    bool used = false;
    int finger = 0;
    std::int64_t start = 0;
    std::int64_t length = 0;
    int moves = 0;
    ReferencePoint from{};
    ReferencePoint to{};
  };
  struct PendingFile {
    std::int64_t frame = 0;
    std::string path;
  };

  ScriptedInput& Source();
  /// The frame whose input a call made now reaches.
  std::int64_t ActsAt() const;
  ActionResult StartGesture(ReferencePoint from, ReferencePoint to, int moves, std::int64_t length);
  void StepGestures(std::int64_t frame);
  /// The one visible widget `name`, checked to take a touch at `point` (its centre when
  /// null); nullptr with `error` set otherwise.
  const VisibleWidget* Pressable(std::string_view name, std::string& error, const Vec2* point = nullptr);

  Engine& engine_;
  ScriptedInput* source_ = nullptr;
  WidgetFinder finder_;
  std::array<Gesture, InputFrame::kMaxTouches> gestures_{};
  int nextFinger_ = kFirstGestureFinger;
  std::vector<PendingFile> shots_;
  std::vector<PendingFile> dumps_;
  int failedWrites_ = 0;
  bool background_ = false;
  /// Script lines are playing at the start of this frame, before input is sampled.
  bool atFrameStart_ = false;
  std::unique_ptr<ScriptRunner> script_;
};

}  // namespace plumora
