/*
 * Runs a small state machine over animation clips. Each Update takes at most one transition, moves
 * the clip's time on while calling the events it crosses, and writes the resulting pose through
 * the state's track targets. Every switch goes through Enter, which bumps serial_. Loops that run
 * outside code compare that number afterwards and stop if the state was entered anew under them.
 * States and parameters are referred to by index, which stays valid because their lists only grow.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"

namespace plumora {

// ---- building ------------------------------------------------------------------------------

Animator& Animator::AddState(AnimatorStateDef def) {
  AssertNotDispatching();
  PLUMORA_ASSERT(!def.name.empty() && FindState(def.name) < 0, "Each animator state needs a name of its own.");
  PLUMORA_ASSERT(def.speed >= 0, "A state's speed cannot be negative.");
  State state{.name = std::move(def.name), .clip = std::move(def.clip), .loop = def.loop, .speed = def.speed};
  // One target per track, so targets[i] belongs to Tracks()[i] in Start and ApplyPose. The size is
  // read from state.clip because def.clip has already been moved from.
  state.targets.resize(state.clip.Tracks().size());
  states_.push_back(std::move(state));
  if (current_ < 0) Enter(0);
  return *this;
}

Animator& Animator::AddTransition(AnimatorTransitionDef def) {
  AssertNotDispatching();
  // An index of -1 means "not named": any source state, no trigger or no bool. Holds skips the
  // conditions left at -1.
  Transition t{.from = -1, .to = FindState(def.to), .boolValue = def.boolValue, .onClipEnd = def.onClipEnd};
  PLUMORA_ASSERT(t.to >= 0, "A transition goes to a state added before it.");
  if (!def.from.empty()) {
    t.from = FindState(def.from);
    PLUMORA_ASSERT(t.from >= 0, "A transition comes from a state added before it (or \"\" for any state).");
  }
  PLUMORA_ASSERT(!def.trigger.empty() || !def.boolName.empty() || def.onClipEnd,
                 "A transition needs a trigger, a bool or onClipEnd, or it would fire every frame.");
  PLUMORA_ASSERT(!(def.onClipEnd && t.from < 0), "onClipEnd needs a source state: whose clip would end?");
  if (!def.trigger.empty()) t.trigger = DeclareParameter(def.trigger, true);
  if (!def.boolName.empty()) t.boolParam = DeclareParameter(def.boolName, false);
  transitions_.push_back(t);
  return *this;
}

Animator& Animator::AddBool(std::string name, bool initial) {
  AssertNotDispatching();
  // If a transition has already declared this bool, its value is overwritten here instead of a
  // second entry being added.
  parameters_[static_cast<std::size_t>(DeclareParameter(name, false))].value = initial;
  return *this;
}

void Animator::AddEventBinding(std::string name, std::function<void()> call) {
  AssertNotDispatching();
  events_.push_back({std::move(name), std::move(call)});
}

// Finds the parameter or adds it with value false. It returns an index rather than a pointer
// because later additions may move the list's storage.
int Animator::DeclareParameter(const std::string& name, bool isTrigger) {
  int found = FindParameter(name);
  if (found >= 0) {
    PLUMORA_ASSERT(parameters_[static_cast<std::size_t>(found)].isTrigger == isTrigger,
                   "One animator name cannot be both a trigger and a bool.");
    return found;
  }
  parameters_.push_back({.name = name, .isTrigger = isTrigger});
  return static_cast<int>(parameters_.size()) - 1;
}

void Animator::AssertNotDispatching() const {
  // Dispatch is walking events_ and FireEvents holds a reference into states_. Growing either list
  // in a handler could leave them pointing at freed storage.
  PLUMORA_ASSERT(dispatching_ == 0, "An animator cannot be changed by its own clip events; do it in Start.");
}

// ---- driving -------------------------------------------------------------------------------

void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = KnownParameter(name, true, NameKind::Trigger)) p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = KnownParameter(name, true, NameKind::Trigger)) p->value = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = KnownParameter(name, false, NameKind::Bool)) p->value = value;
}

// Reads false for a trigger's name even while that trigger is set, and unlike SetBool logs nothing
// for an unknown name.
bool Animator::GetBool(std::string_view name) const {
  int found = FindParameter(name);
  return found >= 0 && !parameters_[static_cast<std::size_t>(found)].isTrigger &&
         parameters_[static_cast<std::size_t>(found)].value;
}

void Animator::Play(std::string_view stateName) {
  int state = FindState(stateName);
  if (state < 0) {
    WarnOnce(NameKind::State, stateName);
    return;
  }
  // Playing the current state again restarts it. Enter also clears restartPending_, which is what
  // keeps a state played while disabled from being replaced by the entry state in OnEnable.
  Enter(state);
  // Written at once, so the frame drawn next never shows the old state's pose.
  if (HasStarted() && IsActiveAndEnabled()) ApplyPose();
}

// ---- reading -------------------------------------------------------------------------------

const std::string& Animator::CurrentStateName() const {
  static const std::string kNone;
  return current_ < 0 ? kNone : states_[static_cast<std::size_t>(current_)].name;
}

bool Animator::IsPlaying() const {
  if (current_ < 0 || !IsActiveAndEnabled()) return false;
  const State& state = states_[static_cast<std::size_t>(current_)];
  // A looping clip has finished_ set after its first loop yet plays on, so the flag alone is not
  // enough. A loop of zero length does end, at its first Advance.
  return !finished_ || (state.loop && state.clip.Duration() > 0);
}

// ---- moments -------------------------------------------------------------------------------

void Animator::OnEnable() {
  // Set only by OnDisable, so the first enabling leaves the state chosen while building.
  if (!restartPending_) return;
  restartPending_ = false;
  if (states_.empty()) return;
  Enter(0);
  // Before Start the pose is left to the first Update.
  if (HasStarted()) ApplyPose();
}

void Animator::OnDisable() { restartPending_ = true; }

void Animator::Start() {
  for (State& state : states_) {
    // Covers the targets of all states, not just the current one. A target missing now is looked
    // up again when its track is applied.
    for (std::size_t i = 0; i < state.targets.size(); ++i) state.targets[i].Resolve(gameObject(), state.clip.Tracks()[i]);
  }
}

void Animator::Update() {
  if (current_ < 0) return;
  // Transitions come before the advance, so onClipEnd sees the finished_ left by an earlier
  // Update, whose pose has been written by then. A newly entered state also moves on in this same
  // frame: with 0.02 s at speed 1, its first pose here is the one at 0.02.
  TakeTransition();
  Advance(updateMode == AnimatorUpdateMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  ApplyPose();
}

// ---- the state machine ---------------------------------------------------------------------

void Animator::Enter(int state) {
  current_ = state;
  time_ = 0;
  entering_ = true;
  finished_ = false;
  posed_ = false;
  restartPending_ = false;
  // Counts entries rather than states, so re-entering the current state is noticed too, which
  // comparing current_ would miss.
  ++serial_;
}

bool Animator::Holds(const Transition& t) const {
  if (t.onClipEnd && !finished_) return false;
  if (t.trigger >= 0 && !parameters_[static_cast<std::size_t>(t.trigger)].value) return false;
  if (t.boolParam >= 0 && parameters_[static_cast<std::size_t>(t.boolParam)].value != t.boolValue) return false;
  // A bool holds frame after frame: an any-state transition on it re-entering its own
  // target every frame would freeze that state at its first frame.
  if (t.from < 0 && t.to == current_ && t.trigger < 0) return false;
  return true;
}

void Animator::TakeTransition() {
  // Pass 0 looks at any-state transitions, pass 1 at those of the current state. Within a pass the
  // one added first wins.
  for (int pass = 0; pass < 2; ++pass) {
    const int from = pass == 0 ? -1 : current_;
    for (const Transition& t : transitions_) {
      if (t.from != from || !Holds(t)) continue;
      // Only the taken transition's trigger is consumed; others stay set for later. This lets an
      // any-state trigger restart its own target once per SetTrigger.
      if (t.trigger >= 0) parameters_[static_cast<std::size_t>(t.trigger)].value = false;
      Enter(t.to);
      return;
    }
  }
}

// Example for a looping clip of length 1 at time 0.9, moved by 0.3: events in (0.9, 1] run, then
// those in [0, 0.2], and time_ ends near 0.2.
void Animator::Advance(float seconds) {
  const State& state = states_[static_cast<std::size_t>(current_)];
  const float duration = state.clip.Duration();
  float from = time_;
  float to = from + seconds * state.speed;
  // Later advances leave out their starting time, because the previous one already called the
  // events there.
  bool fromInclusive = std::exchange(entering_, false);
  if (!state.loop || duration <= 0) {
    // Once held at the end, from and time_ both equal the duration, so the range is empty and the
    // final events do not repeat.
    time_ = std::min(to, duration);
    // Set before the events run: a handler that calls Play resets these fields through Enter, and
    // a later write would spoil the new state.
    finished_ = time_ >= duration;
    FireEvents(from, time_, fromInclusive);
    return;
  }
  for (int loops = 0; to >= duration; ++loops) {
    // With length 1 and 20.5 to cover, sixteen loops run in full, 4.5 remain, and fmod keeps 0.5,
    // dropping four loops with their events.
    if (loops == kMaxLoopsPerFrame) {
      to = std::fmod(to, duration);
      break;
    }
    time_ = duration;
    // After a switch, time_ and finished_ belong to the newly entered state, so nothing more may
    // be written here.
    if (!FireEvents(from, duration, fromInclusive)) return;
    finished_ = true;
    to -= duration;
    from = 0;
    fromInclusive = true;  // the next loop starts, with its events at time 0
  }
  time_ = to;
  FireEvents(from, to, fromInclusive);
}

bool Animator::FireEvents(float from, float to, bool fromInclusive) {
  const std::uint32_t serial = serial_;
  // The state list cannot change while events run (AssertNotDispatching), so this stays valid.
  const std::vector<ClipEvent>& events = states_[static_cast<std::size_t>(current_)].clip.Events();
  for (const ClipEvent& e : events) {
    // Stopping here relies on the clip listing its events in order of time.
    if (e.time > to) break;
    if (e.time < from || (e.time == from && !fromInclusive)) continue;
    Dispatch(e.name);
    if (serial_ != serial) return false;
  }
  return true;
}

void Animator::Dispatch(const std::string& name) {
  bool bound = false;
  ++dispatching_;
  // Every binding of the name runs, even if an earlier one switched state; FireEvents checks for
  // that only after this returns.
  for (const EventBinding& binding : events_) {
    if (binding.name != name) continue;
    bound = true;
    binding.call();
  }
  --dispatching_;
  if (!bound) WarnOnce(NameKind::Event, name);
}

void Animator::ApplyPose() {
  if (current_ < 0 || posed_) return;
  const std::uint32_t serial = serial_;
  State& state = states_[static_cast<std::size_t>(current_)];
  const std::vector<AnimationTrack>& tracks = state.clip.Tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    state.targets[i].Apply(gameObject(), tracks[i], tracks[i].ValueAt(time_));
    // Showing or hiding an object runs its behaviours' moments, which may switch states.
    if (serial_ != serial) return;
  }
  // Looping states also set finished_, hence the second test. The mark comes after the last track,
  // so an interrupted pose never counts as written.
  posed_ = finished_ && !state.loop;
}

// ---- names ---------------------------------------------------------------------------------

int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int Animator::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// A name declared as the other kind counts as unknown, so SetBool on a trigger warns and changes
// nothing. Use the pointer at once: adding a parameter may invalidate it.
Animator::Parameter* Animator::KnownParameter(std::string_view name, bool isTrigger, NameKind kind) {
  int found = FindParameter(name);
  if (found >= 0 && parameters_[static_cast<std::size_t>(found)].isTrigger == isTrigger) {
    return &parameters_[static_cast<std::size_t>(found)];
  }
  WarnOnce(kind, name);
  return nullptr;
}

void Animator::WarnOnce(NameKind kind, std::string_view name) {
  for (const auto& [k, n] : warned_) {
    if (k == kind && n == name) return;
  }
  warned_.emplace_back(kind, std::string(name));
  // Indexed by NameKind, so the order must match that enum, and a new kind needs its pattern at
  // the same position.
  static constexpr const char* kPatterns[] = {
      "anim: unknown trigger \"{0}\" on \"{1}\"",
      "anim: unknown bool \"{0}\" on \"{1}\"",
      "anim: unknown state \"{0}\" on \"{1}\"",
      "anim: no operation bound to the clip event \"{0}\" on \"{1}\"",
  };
  Log::Warning(Log::Format(kPatterns[static_cast<int>(kind)], name, gameObject().Name()));
}

}  // namespace plumora
