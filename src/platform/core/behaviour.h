#pragma once
#include <type_traits>

#include "platform/core/component.h"
#include "platform/routine/routine.h"

namespace plumora {

class Collider2D;
struct Collision2D;

namespace detail {
template <typename>
struct MemberOf;
template <typename C>
struct MemberOf<void (C::*)()> {
  using Class = C;
};
}  // namespace detail

/// A component with game logic: the engine calls its frame moments in the frame order
///   input -> fixed steps (FixedUpdate, physics, trigger and contact events) -> Start for
///   new behaviours -> Update -> due routines and delayed calls -> LateUpdate -> draw.
/// A behaviour gets no FixedUpdate, Update or LateUpdate before its Start has run.
class Behaviour : public Component {
 public:
  /// Starts a timed routine owned by this behaviour; it runs at once up to its first wait.
  /// It stops when the object is deactivated or destroyed, or through StopRoutine.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls `Method` (an operation of this behaviour without arguments) after `delaySeconds`
  /// of scaled time. The call survives deactivation and is dropped only when the behaviour
  /// is destroyed.
  template <auto Method>
  void Invoke(float delaySeconds) {
    using C = typename detail::MemberOf<decltype(Method)>::Class;
    static_assert(std::is_base_of_v<Behaviour, C>, "Invoke takes an operation of a behaviour");
    ScheduleCall([](Behaviour& b) { (static_cast<C&>(b).*Method)(); }, delaySeconds);
  }

  bool HasStarted() const { return started_; }

 protected:
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class Messages;
  void ScheduleCall(void (*call)(Behaviour&), float delaySeconds);

  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace plumora
