/*
 * Keeps suspended coroutines and delayed calls in two lists and runs whatever the clock says is
 * due. A started routine is listed, run to its first wait and from then on resumed by RunDue, with
 * its next due point read from its promise after each resume. Routine code can call back into the
 * scheduler and make the lists grow, so loops go by index and work on copies. While busy_ is above
 * zero, ended entries are only marked; Compact removes them and destroys their frames once nothing
 * runs.
 */
#include "platform/routine/scheduler.h"

#include <algorithm>

#include "platform/time/clock.h"

namespace plumora {

namespace {
// Clocks are sums of frame lengths such as 1/60 that binary floats cannot hold exactly; a
// wait that ends within this margin of the clock is due, so 18 frames of 1/60 s are 0.3 s.
constexpr double kDueEpsilon = 1e-6;
constexpr std::size_t kInitialCapacity = 256;
}  // namespace

RoutineScheduler::RoutineScheduler() {
  routines_.reserve(kInitialCapacity);
  calls_.reserve(kInitialCapacity);
}

// Release gave the scheduler ownership of the coroutines, so those still waiting are destroyed
// here.
RoutineScheduler::~RoutineScheduler() {
  for (RoutineEntry& entry : routines_) entry.handle.destroy();
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine, const Clock& clock) {
  RoutineId id{nextId_++};
  // Listed before it first runs, so a routine that deactivates its own owner stops itself.
  const std::size_t index = routines_.size();
  // The wait kind and the 0 are placeholders: ResumeAt runs the routine at once and overwrites
  // them with its first real wait.
  routines_.push_back({routine.Release(), &owner, id, RoutineWait::Kind::NextFrame, 0});
  ResumeAt(index, clock);
  if (busy_ == 0) Compact();
  return id;
}

// Indexes stay valid across the resume because busy_ holds back Compact, even when the routine
// starts or stops others. Only the wait fields are written back: copying the whole entry would
// erase a stopped mark set while the routine ran.
void RoutineScheduler::ResumeAt(std::size_t index, const Clock& clock) {
  ++busy_;
  RoutineEntry entry = routines_[index];  // the list may grow while the routine runs
  bool alive = Resume(entry, clock);
  --busy_;
  RoutineEntry& slot = routines_[index];
  slot.kind = entry.kind;
  slot.due = entry.due;
  slot.ready = entry.ready;
  slot.subject = entry.subject;
  if (!alive) slot.stopped = true;
}

bool RoutineScheduler::Resume(RoutineEntry& entry, const Clock& clock) {
  entry.handle.resume();
  // A finished coroutine stays suspended at its end, so its frame still exists here and is
  // destroyed later by Compact.
  if (entry.handle.done()) return false;
  const RoutineWait& wait = entry.handle.promise().wait;
  entry.kind = wait.kind;
  entry.ready = wait.ready;
  entry.subject = wait.subject;
  switch (wait.kind) {
    // A wait begun in frame 10 is due at 11, so a routine cannot resume twice in one frame.
    case RoutineWait::Kind::NextFrame: entry.due = static_cast<double>(clock.FrameCount() + 1); break;
    case RoutineWait::Kind::ScaledSeconds: entry.due = clock.Elapsed() + wait.seconds; break;
    case RoutineWait::Kind::RealSeconds: entry.due = clock.UnscaledElapsed() + wait.seconds; break;
    case RoutineWait::Kind::Condition: entry.due = static_cast<double>(clock.FrameCount() + 1); break;
  }
  return true;
}

bool RoutineScheduler::IsDue(const RoutineEntry& entry, const Clock& clock) {
  switch (entry.kind) {
    case RoutineWait::Kind::NextFrame: return static_cast<double>(clock.FrameCount()) >= entry.due;
    case RoutineWait::Kind::ScaledSeconds: return clock.Elapsed() + kDueEpsilon >= entry.due;
    case RoutineWait::Kind::RealSeconds: return clock.UnscaledElapsed() + kDueEpsilon >= entry.due;
    case RoutineWait::Kind::Condition:
      // The frame test comes first, so the condition is not asked in the frame in which the wait
      // began.
      return static_cast<double>(clock.FrameCount()) >= entry.due && entry.ready(entry.subject);
  }
  return false;
}

// An unknown or already ended id matches nothing. A routine that stops itself still runs on to its
// next wait before its frame is destroyed.
void RoutineScheduler::Stop(RoutineId id) {
  for (RoutineEntry& entry : routines_) {
    if (entry.id == id) entry.stopped = true;
  }
  if (busy_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (RoutineEntry& entry : routines_) {
    if (entry.owner == &owner) entry.stopped = true;
  }
  if (busy_ == 0) Compact();
}

void RoutineScheduler::ScheduleCall(Behaviour& owner, Call call, float delaySeconds, const Clock& clock) {
  calls_.push_back({&owner, call, clock.Elapsed() + delaySeconds});
}

void RoutineScheduler::CancelCalls(const Behaviour& owner) {
  for (CallEntry& entry : calls_) {
    if (entry.owner == &owner) entry.cancelled = true;
  }
  if (busy_ == 0) Compact();
}

void RoutineScheduler::RunDue(const Clock& clock) {
  ++busy_;
  // Entries appended while running (started by a resumed routine or a call) wait a frame.
  const std::size_t routineCount = routines_.size();
  for (std::size_t i = 0; i < routineCount; ++i) {
    if (!routines_[i].stopped && IsDue(routines_[i], clock)) ResumeAt(i, clock);
  }
  const std::size_t callCount = calls_.size();
  for (std::size_t i = 0; i < callCount; ++i) {
    if (calls_[i].cancelled || clock.Elapsed() + kDueEpsilon < calls_[i].due) continue;
    // Marked before it runs, so it cannot run twice; the copy on the next line is needed because
    // the call may schedule another and reallocate the list.
    calls_[i].cancelled = true;
    CallEntry entry = calls_[i];
    entry.call(*entry.owner);
  }
  --busy_;
  Compact();
}

// Must run only when no routine or call is running, since it shifts indexes and frees coroutine
// frames. The order of the remaining entries is kept, which keeps routines resuming in the order
// they were started.
void RoutineScheduler::Compact() {
  auto ended = std::remove_if(routines_.begin(), routines_.end(), [](RoutineEntry& entry) {
    if (!entry.stopped) return false;
    entry.handle.destroy();
    return true;
  });
  routines_.erase(ended, routines_.end());
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const CallEntry& e) { return e.cancelled; }),
               calls_.end());
}

// Marked entries may still be listed while the scheduler is busy, so they are left out of the
// count.
std::size_t RoutineScheduler::RoutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.stopped; }));
}

}  // namespace plumora
