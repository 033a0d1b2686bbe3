/*
 * Plays a script's lines in file order, as many in one frame as are due. Run walks on from next_,
 * and Play turns a line into a call on InputActions. A wait that is not over leaves next_ in
 * place, so the next frame tries the same line again; after a failure nothing more is played.
 */
#include "platform/script/script_runner.h"

#include "platform/script/input_actions.h"

namespace plumora {

ScriptRunner::ScriptRunner(InputScript script) : script_(std::move(script)) {}

void ScriptRunner::Run(std::int64_t frame, InputActions& actions) {
  while (!Failed() && next_ < script_.lines.size()) {
    const ScriptLine& line = script_.lines[next_];
    // If a wait began in frame 10 and ended in frame 25, held_ is 15 and a line for frame 12 plays
    // in frame 27.
    if (line.frame + held_ > frame) return;
    if (!Play(line, frame, actions)) return;
    ++next_;
  }
}

bool ScriptRunner::Play(const ScriptLine& line, std::int64_t frame, InputActions& actions) {
  ActionResult result;
  switch (line.action) {
    case ScriptAction::Tap: result = actions.Tap(line.point); break;
    case ScriptAction::Hold: result = actions.Hold(line.point, line.frames); break;
    case ScriptAction::Click: result = actions.Click(line.text); break;
    case ScriptAction::Drag: result = actions.Drag(line.text, line.value); break;
    case ScriptAction::Key: actions.TapKey(line.key); break;
    case ScriptAction::Type: result = actions.Type(line.text); break;
    case ScriptAction::Shot: actions.Shot(line.text); break;
    case ScriptAction::Dump: actions.Dump(line.text); break;
    case ScriptAction::Down: actions.Down(line.finger, line.point); break;
    case ScriptAction::Move: actions.Move(line.finger, line.point); break;
    case ScriptAction::Up: actions.Up(line.finger); break;
    case ScriptAction::KeyDown: actions.KeyDown(line.key); break;
    case ScriptAction::KeyUp: actions.KeyUp(line.key); break;
    case ScriptAction::Cancel: actions.Cancel(); break;
    case ScriptAction::Background: actions.Background(true); break;
    case ScriptAction::Foreground: actions.Background(false); break;
    case ScriptAction::Wait: {
      if (waitingSince_ < 0) waitingSince_ = frame;
      // Tested before the limit: a wait of 5 begun in frame 10 still succeeds in frame 15 and
      // fails there only if the widget is not ready.
      if (actions.IsReady(line.text)) {
        held_ += frame - waitingSince_;
        waitingSince_ = -1;
        return true;
      }
      if (frame - waitingSince_ >= line.frames) Fail(frame, actions.WhyNotReady(line.text));
      return false;
    }
  }
  // Actions that return nothing leave `result` as constructed, which has to count as Ok.
  if (!result.Ok()) {
    Fail(frame, result.error);
    return false;
  }
  return true;
}

// The fixed start keeps the text from being empty, and Failed relies on that.
void ScriptRunner::Fail(std::int64_t frame, const std::string& why) { failure_ = "frame " + std::to_string(frame) + ": " + why; }

}  // namespace plumora
