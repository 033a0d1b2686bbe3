/*
 * Turns named actions into touches, keys and files on a running engine. A touch action presses its
 * finger at once and takes a gesture slot, which BeginFrame then advances frame by frame until the
 * finger lifts. BeginFrame also plays the script's lines, and the flag it sets meanwhile decides
 * whether a request belongs to the current frame or the next. Widget actions first look the name
 * up among the visible widgets and check that a touch would reach it. Dumps are written in Draw
 * and pictures in EndFrame, each in the frame recorded with the request.
 */
#include "platform/script/input_actions.h"

#include "platform/core/engine.h"
#include "platform/input/scripted_input.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/script/script_runner.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/screen_dump.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input_hook.h"

namespace plumora {

namespace {

std::string Quote(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The paths of the visible widgets that `keep` takes, joined for an error line.
template <typename Keep>
std::string JoinedPaths(const WidgetFinder& finder, Keep keep) {
  std::string list;
  for (const VisibleWidget& widget : finder.Visible()) {
    if (keep(widget)) list += (list.empty() ? "" : ", ") + WidgetFinder::PathOf(*widget.object);
  }
  return list;
}

}  // namespace

InputActions::InputActions(Engine& engine) : engine_(engine) {
  shots_.reserve(4);
  dumps_.reserve(4);
}

// Defined here because destroying the unique_ptr needs the complete ScriptRunner, which the header
// only declares.
InputActions::~InputActions() = default;

// Looked up on first use and then kept: this module is added before Input, so the constructor
// would be too early.
ScriptedInput& InputActions::Source() {
  if (source_ == nullptr) {
    Input* input = engine_.GetModule<Input>();
    source_ = input != nullptr ? dynamic_cast<ScriptedInput*>(&input->Source()) : nullptr;
    PLUMORA_ASSERT(source_ != nullptr, "InputActions needs an Input module whose source is a ScriptedInput or a LiveInput.");
  }
  return *source_;
}

// With the clock at frame 20, a script line acts in 20, while a call made between frames acts in
// 21.
std::int64_t InputActions::ActsAt() const {
  const std::int64_t frame = engine_.GetClock().FrameCount();
  return atFrameStart_ ? frame : frame + 1;
}

// ---- touches --------------------------------------------------------------------------------

ActionResult InputActions::StartGesture(ReferencePoint from, ReferencePoint to, int moves, std::int64_t length) {
  // Takes the first free slot and presses right away; when all slots are in use nothing is pressed
  // and the error says so.
  for (Gesture& g : gestures_) {
    if (g.used) continue;
    g = {.used = true, .finger = nextFinger_, .start = ActsAt(), .length = length, .moves = moves, .from = from, .to = to};
    // Fresh ids: a finger lifted this frame and one pressed in it must stay two touches.
    nextFinger_ = kFirstGestureFinger + (nextFinger_ - kFirstGestureFinger + 1) % 100000;
    Source().Press(g.finger, Screen::FromReference(from));
    return {};
  }
  return {"more than " + std::to_string(gestures_.size()) + " touches at once"};
}

// A drag started in frame 50 with 8 moves and length 9 is halfway at frame 54 (4 / 8), reaches its
// target at 58 and lifts at 59. The start frame itself is skipped, so the press is seen for a
// frame before anything else happens to that finger.
void InputActions::StepGestures(std::int64_t frame) {
  for (Gesture& g : gestures_) {
    if (!g.used || frame <= g.start) continue;
    const std::int64_t step = frame - g.start;
    // Taps and holds have 0 moves; since step is at least 1 here, they skip this block and never
    // divide by zero.
    if (step <= g.moves) {
      const double t = static_cast<double>(step) / g.moves;
      Source().Move(g.finger, Screen::FromReference({g.from.x + (g.to.x - g.from.x) * t, g.from.y + (g.to.y - g.from.y) * t}));
    }
    if (step >= g.length) {
      Source().Release(g.finger);
      g.used = false;
    }
  }
}

ActionResult InputActions::Tap(ReferencePoint point) { return Hold(point, 1); }

// Counts below 1 are taken as 1, which makes them a tap.
ActionResult InputActions::Hold(ReferencePoint point, std::int64_t frames) {
  return StartGesture(point, point, 0, frames < 1 ? 1 : frames);
}

// Refreshes the finder first, so the answer fits the screen as it is now. The result points into
// the finder's list, so use it before the next refresh.
const VisibleWidget* InputActions::Pressable(std::string_view name, std::string& error, const Vec2* point) {
  finder_.Refresh();
  const WidgetFinder::Match match = finder_.Find(name);
  if (match.count == 0) {
    error = WhyNotReady(name);
    return nullptr;
  }
  if (match.count > 1) {
    // Lists the full paths of the matches, from which the caller can pick a longer, unambiguous
    // name.
    error = Quote(name) + " matches " + std::to_string(match.count) + " visible widgets: " +
            JoinedPaths(finder_, [name](const VisibleWidget& w) { return WidgetFinder::Matches(*w.object, name); });
    return nullptr;
  }
  const VisibleWidget& widget = *match.first;
  const Vec2 at = point != nullptr ? *point : widget.screenRect.Center();
  const HitCheck hit = WidgetFinder::CheckHit(*widget.object, at);
  if (hit.result == HitCheck::Result::Covered) {
    error = Quote(name) + " is covered at its centre by " + Quote(WidgetFinder::PathOf(hit.by->gameObject()));
    return nullptr;
  }
  if (hit.result == HitCheck::Result::Nothing) {
    error = Quote(name) + " takes no touch at its centre (nothing there does; the touch would go to the game)";
    return nullptr;
  }
  return &widget;
}

// The centre is in screen pixels, so it is converted to reference units, which Tap maps back to
// pixels when pressing.
ActionResult InputActions::Click(std::string_view name) {
  std::string error;
  const VisibleWidget* widget = Pressable(name, error);
  if (widget == nullptr) return {error};
  return Tap(Screen::ToReference(widget->screenRect.Center()));
}

ActionResult InputActions::Drag(std::string_view name, double value) {
  finder_.Refresh();
  const WidgetFinder::Match match = finder_.Find(name);
  // Stays null when no widget or several match; Pressable below then fails on the count, before it
  // looks at the placeholder point, and supplies the error.
  Slider* slider = match.count == 1 ? match.first->object->GetComponent<Slider>() : nullptr;
  if (match.count == 1 && slider == nullptr) {
    return {Quote(name) + " is a " + std::string(WidgetKindName(match.first->kind)) + ", not a slider"};
  }
  const Vec2 from = slider != nullptr ? slider->ScreenPointAt(slider->NormalizedValue()) : Vec2{};
  std::string error;
  // Checks the point where the finger will land, the slider's present value, rather than the
  // widget's centre. Success means exactly one match, and a single match without a slider has
  // already returned, so slider is not null from here on.
  if (Pressable(name, error, &from) == nullptr) return {error};
  if (!slider->IsInteractable() || !slider->IsActiveAndEnabled()) return {"slider " + Quote(name) + " is off"};
  // Shares outside 0 to 1 go to the nearer end: 1.5 drags to the full value.
  const Vec2 to = slider->ScreenPointAt(Clamp(static_cast<float>(value), 0, 1));
  // The length is one more than the moves, so the finger rests on the target for a frame before it
  // lifts.
  return StartGesture(Screen::ToReference(from), Screen::ToReference(to), kDragMoves, kDragMoves + 1);
}

// ---- keys and text --------------------------------------------------------------------------

void InputActions::TapKey(Key key) {
  // A key the focused text field takes does not reach the game as well.
  if (!UITextInput::TakeKey(key)) Source().TapKey(key);
}

void InputActions::KeyDown(Key key) {
  if (!UITextInput::TakeKey(key)) Source().PressKey(key);
}

void InputActions::KeyUp(Key key) { Source().ReleaseKey(key); }

ActionResult InputActions::Type(std::string_view text) {
  if (UITextInput::TakeText(text)) return {};
  return {"no text field has focus to type " + Quote(text) + " into"};
}

// ---- the input as it came -------------------------------------------------------------------

void InputActions::Down(int finger, ReferencePoint point) { Source().Press(finger, Screen::FromReference(point)); }
void InputActions::Move(int finger, ReferencePoint point) { Source().Move(finger, Screen::FromReference(point)); }
void InputActions::Up(int finger) { Source().Release(finger); }
void InputActions::Cancel() { Source().ReleaseAll(); }

void InputActions::Background(bool background) {
  // As the window does: a second notice of the same change changes nothing.
  if (background == background_) return;
  background_ = background;
  engine_.SendApplicationPause(background);
  // Saved after the pause notice, so settings changed by its handlers are written too.
  if (background) StoredSettings::Save();
}

// ---- looking --------------------------------------------------------------------------------

void InputActions::Shot(std::string path) {
  Renderer* renderer = engine_.GetModule<Renderer>();
  // Counted as failed at once and not queued, so EndFrame finds a renderer whenever a picture is
  // pending.
  if (renderer == nullptr) {
    Log::Error("script: cannot take " + path + ": this run draws nothing");
    ++failedWrites_;
    return;
  }
  renderer->RequestPicture();  // the next frame drawn: this one at a frame's start, else the next
  shots_.push_back({ActsAt(), std::move(path)});
}

void InputActions::Dump(std::string path) { dumps_.push_back({ActsAt(), std::move(path)}); }

// One usable match is enough here, whereas pressing needs the name to match exactly one widget.
bool InputActions::IsReady(std::string_view name) {
  finder_.Refresh();
  for (const VisibleWidget& widget : finder_.Visible()) {
    if (!WidgetFinder::Matches(*widget.object, name)) continue;
    // Texts and images are not controls, so being visible makes them ready; other kinds must also
    // be interactable.
    const bool control = widget.kind != WidgetKind::Text && widget.kind != WidgetKind::Image;
    if (!control || widget.interactable) return true;
  }
  return false;
}

std::string InputActions::WhyNotReady(std::string_view name) {
  finder_.Refresh();
  // A match that is visible but switched off changes the wording to: no visible widget "play" that
  // takes touches.
  const bool shownButOff = finder_.Find(name).count > 0;
  const std::string buttons = JoinedPaths(finder_, [](const VisibleWidget& w) { return w.kind == WidgetKind::Button; });
  return "no visible widget " + Quote(name) + (shownButOff ? " that takes touches" : "") +
         " (visible buttons: " + (buttons.empty() ? "none" : buttons) + ")";
}

// ---- scripts --------------------------------------------------------------------------------

void InputActions::Play(InputScript script) { script_ = std::make_unique<ScriptRunner>(std::move(script)); }

void InputActions::BeginFrame() {
  const std::int64_t frame = engine_.GetClock().FrameCount();
  atFrameStart_ = true;
  // Runs before the script, so a gesture that lifts in this frame frees its slot for a line that
  // starts a new one.
  StepGestures(frame);
  if (script_ != nullptr) script_->Run(frame, *this);
  atFrameStart_ = false;
}

void InputActions::Draw() {
  const std::int64_t frame = engine_.GetClock().FrameCount();
  for (PendingFile& dump : dumps_) {
    if (dump.frame == frame && !WriteScreenDump(engine_, finder_, dump.path)) ++failedWrites_;
  }
  // Requests for a later frame stay. Those for this frame go even when writing failed, so each
  // failure is counted once.
  std::erase_if(dumps_, [frame](const PendingFile& dump) { return dump.frame <= frame; });
}

void InputActions::EndFrame() {
  // Returns before the renderer lookup, so a run without a renderer, which never queues a picture,
  // does not reach the call through it.
  if (shots_.empty()) return;
  const std::int64_t frame = engine_.GetClock().FrameCount();
  const Renderer* renderer = engine_.GetModule<Renderer>();
  for (PendingFile& shot : shots_) {
    if (shot.frame == frame && !renderer->SavePicture(shot.path)) ++failedWrites_;
  }
  std::erase_if(shots_, [frame](const PendingFile& shot) { return shot.frame <= frame; });
}

}  // namespace plumora
