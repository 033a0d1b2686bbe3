#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/track_target.h"
#include "platform/core/behaviour.h"
#include "platform/log/assert.h"

namespace plumora {

/// Which clock an animator plays on.
enum class AnimatorUpdateMode {
  Scaled,    ///< stops with the game at time scale 0
  Unscaled,  ///< real time: UI that must move while the game is paused
};

/// One state of an animator: a clip and how it plays.
struct AnimatorStateDef {
  std::string name{};
  /// An empty clip makes a state that leaves every pose as it is.
  AnimationClip clip{};
  /// Wraps at the end instead of holding the last frame.
  bool loop = false;
  /// Clip seconds per second of the animator's clock.
  float speed = 1;
};

/// A transition between states; every condition it names must hold for it to fire.
struct AnimatorTransitionDef {
  /// The source state; "" = from any state (checked before the current state's own).
  std::string from{};
  std::string to{};
  /// Fires while this trigger is set, and consumes it; "" = no trigger.
  std::string trigger{};
  /// Fires while this bool equals `boolValue`; "" = no bool.
  std::string boolName{};
  bool boolValue = true;
  /// Fires once the source state's clip has reached its end (a looping clip: a whole loop).
  bool onClipEnd = false;
};

/// A small animation state machine driven by named triggers and bools, in the way the
/// game's scenes expect of an animation controller:
///
///   auto* anim = badge->AddComponent<Animator>();
///   anim->AddState({.name = "Idle"})
///       .AddState({.name = "Pop", .clip = pop})
///       .AddTransition({.to = "Pop", .trigger = "PlayCircleAnim"})
///       .BindEvent("AnimationEnds", badgeBehaviour, &Badge::AnimationEnds);
///
/// - The first state added is the entry state. Each time the animator is enabled again
///   after being disabled (its object hidden and shown), it restarts there, so a panel
///   slides in again each time it is shown; parameters keep their values.
/// - Triggers and bools are the names the transitions use (and `AddBool`). Setting an
///   unknown name does nothing but log one warning per name for this animator.
/// - A trigger stays set until a transition consumes it or ResetTrigger clears it, even
///   while the current state has no transition that uses it.
/// - Frame order: everything happens in the animator's Update, which first takes at most
///   one transition, then advances the state's clip by the frame time (scaled or
///   unscaled, see `updateMode`), calling the clip events it crosses, then writes the pose.
///   Only one transition is taken per Update. A clip event that sets a trigger is heard at
///   the next Update; one that calls Play switches at once and ends the old clip's events.
///   A trigger or bool set earlier in the frame (fixed steps, physics events, Start, the
///   Update of behaviours created before the animator) shows in this frame; one set later
///   (the Update of later behaviours, routines, delayed calls, LateUpdate) in the next.
/// - A non-looping state holds its last frame, and stops writing its properties once it
///   has written that frame, so code may move them afterwards.
class Animator : public Behaviour {
 public:
  /// A hitch longer than this many loops of a looping clip drops the extra loops, events
  /// included, like the fixed steps drop time past their cap.
  static constexpr int kMaxLoopsPerFrame = 16;

  /// The clock the states play on.
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

  // ---- building (scene recipes) ----------------------------------------------------------
  /// Adds a state; the first one added is the entry state.
  Animator& AddState(AnimatorStateDef def);
  /// Adds a transition between states added before.
  Animator& AddTransition(AnimatorTransitionDef def);
  /// Declares a bool with its initial value (bools named by transitions start false).
  Animator& AddBool(std::string name, bool initial = false);
  /// Calls `method` of `target` each time a playing clip crosses an event named `name`;
  /// a destroyed target is skipped. Several bindings of one name run in binding order.
  template <typename T, typename C>
  Animator& BindEvent(std::string name, T* target, void (C::*method)());

  // ---- driving (game code) ---------------------------------------------------------------
  /// Sets the trigger until a transition consumes it.
  void SetTrigger(std::string_view name);
  /// Clears the trigger without taking a transition.
  void ResetTrigger(std::string_view name);
  /// Sets the bool; it holds until set again.
  void SetBool(std::string_view name, bool value);
  /// The bool's value; false for an unknown name.
  bool GetBool(std::string_view name) const;
  /// Jumps to the start of `stateName` now and writes its first frame; unknown names are
  /// logged and ignored. Played while disabled, the state is kept when enabled again.
  void Play(std::string_view stateName);

  // ---- reading ---------------------------------------------------------------------------
  /// The current state's name, "" before any state was added.
  const std::string& CurrentStateName() const;
  /// Seconds into the current state's clip.
  float StateTime() const { return time_; }
  /// Enabled, on an active object, with a clip that has not reached its end (a looping
  /// clip never does).
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  enum class NameKind { Trigger, Bool, State, Event };
  struct State {
    std::string name{};
    AnimationClip clip{};
    bool loop = false;
    float speed = 1;
    std::vector<TrackTarget> targets{};  // one per track of `clip`
  };
  struct Parameter {
    std::string name{};
    bool isTrigger = false;
    bool value = false;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    int trigger = -1;
    int boolParam = -1;
    bool boolValue = true;
    bool onClipEnd = false;
  };
  struct EventBinding {
    std::string name{};
    std::function<void()> call;
  };

  void AddEventBinding(std::string name, std::function<void()> call);
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int DeclareParameter(const std::string& name, bool isTrigger);
  Parameter* KnownParameter(std::string_view name, bool isTrigger, NameKind kind);
  void WarnOnce(NameKind kind, std::string_view name);
  void AssertNotDispatching() const;

  void Enter(int state);
  bool Holds(const Transition& t) const;
  void TakeTransition();
  void Advance(float seconds);
  /// Calls the events in [from, to] (or (from, to]); false when a handler switched state.
  bool FireEvents(float from, float to, bool fromInclusive);
  void Dispatch(const std::string& name);
  void ApplyPose();

  std::vector<State> states_;
  std::vector<Parameter> parameters_;
  std::vector<Transition> transitions_;
  std::vector<EventBinding> events_;
  std::vector<std::pair<NameKind, std::string>> warned_;
  int current_ = -1;
  float time_ = 0;
  std::uint32_t serial_ = 0;      // changes on every state entry, so event handlers can switch safely
  int dispatching_ = 0;           // clip events running: the lists are being walked
  bool entering_ = false;         // the state's first advance also calls its events at time 0
  bool finished_ = false;         // the clip reached its end (or completed a loop)
  bool posed_ = false;            // the held last frame has been written
  bool restartPending_ = false;   // disabled since the last entry: restart when enabled
};

template <typename T, typename C>
Animator& Animator::BindEvent(std::string name, T* target, void (C::*method)()) {
  static_assert(std::is_base_of_v<Behaviour, T>, "Clip events call operations of behaviours");
  static_assert(std::is_base_of_v<C, T>, "The operation must belong to the target's class");
  PLUMORA_ASSERT(target != nullptr, "BindEvent needs the behaviour to call: add it before binding.");
  AddEventBinding(std::move(name), [ref = Ref<T>(target), method] {
    T* t = ref.Get();
    if (t != nullptr && !t->IsDestroying() && !t->gameObject().IsDestroying()) (t->*method)();
  });
  return *this;
}

}  // namespace plumora
