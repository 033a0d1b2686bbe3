#pragma once
#include <cstdint>
#include <vector>

#include "platform/routine/routine.h"

namespace plumora {

class Behaviour;
class Clock;

/// Runs the timed routines and delayed calls of all behaviours, once per frame after the
/// every-frame calls. Routines that become due are resumed in the order they were
/// started, then due delayed calls run in the order they were made. An entry started
/// while the scheduler runs waits for the next frame.
class RoutineScheduler {
 public:
  /// A delayed call: a behaviour's own operation, bound without captures.
  using Call = void (*)(Behaviour&);

  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs `routine` at once up to its first wait, then keeps it until it ends.
  RoutineId Start(Behaviour& owner, Routine routine, const Clock& clock);
  void Stop(RoutineId id);
  /// Stops every routine of `owner` (its object was deactivated or destroyed).
  void StopAll(const Behaviour& owner);
  /// Calls `call` on `owner` after `delaySeconds` of scaled time.
  void ScheduleCall(Behaviour& owner, Call call, float delaySeconds, const Clock& clock);
  /// Drops every delayed call of `owner` (it is being destroyed).
  void CancelCalls(const Behaviour& owner);
  /// Resumes what is due at the current frame.
  void RunDue(const Clock& clock);

  std::size_t RoutineCount() const;
  std::size_t CallCount() const { return calls_.size(); }

 private:
  struct RoutineEntry {
    Routine::Handle handle;
    Behaviour* owner;
    RoutineId id;
    RoutineWait::Kind kind;
    double due;            // scaled or real clock value, or frame number for NextFrame and Condition
    bool (*ready)(const void*) = nullptr;
    const void* subject = nullptr;
    bool stopped = false;
  };
  struct CallEntry {
    Behaviour* owner;
    Call call;
    double due;
    bool cancelled = false;
  };

  // Resumes one routine and records what it waits for next; false when it has ended.
  static bool Resume(RoutineEntry& entry, const Clock& clock);
  static bool IsDue(const RoutineEntry& entry, const Clock& clock);
  void ResumeAt(std::size_t index, const Clock& clock);
  void Compact();

  std::vector<RoutineEntry> routines_;
  std::vector<CallEntry> calls_;
  std::uint64_t nextId_ = 1;
  int busy_ = 0;  // while a routine or call runs, ended entries are only marked
};

}  // namespace plumora
