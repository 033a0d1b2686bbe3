/*
 * Passes video requests to a platform implementation and brings their results back to the main
 * loop. Show either starts a video or queues a failure; Complete joins a result to the waiting
 * callback, and BeginFrame hands out answers from earlier frames before running Update. `lock_`
 * guards what Complete may touch from another thread, while `pending_` and `due_` are used outside
 * it by Show and BeginFrame.
 */
#include "platform/ads/ad_service.h"

#include <limits>

#include "platform/core/engine.h"
#include "platform/log/assert.h"

namespace plumora {

namespace {
AdService* g_current = nullptr;
/// More answers than can be waiting at once: one video and a few refused requests.
constexpr std::size_t kAnswersReserve = 8;
/// An answer from another thread is handed out at the next frame's start, whichever it is.
constexpr std::int64_t kAnyFrame = std::numeric_limits<std::int64_t>::min();
}  // namespace

const char* ShowResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed: return "Failed";
    case ShowResult::Skipped: return "Skipped";
    case ShowResult::Finished: return "Finished";
  }
  return "Failed";
}

AdService::AdService() {
  PLUMORA_ASSERT(g_current == nullptr, "Only one AdService may exist at a time; destroy the old engine first.");
  g_current = this;
  answers_.reserve(kAnswersReserve);
  due_.reserve(kAnswersReserve);
}

AdService::~AdService() { g_current = nullptr; }

AdService* AdService::Current() { return g_current; }

void AdService::Show(std::string_view placement, ShowOptions options) {
  if (pending_) {
    Queue({.callback = std::move(options.resultCallback), .result = ShowResult::Failed, .frame = ArrivalFrame()});
    return;
  }
  pending_ = true;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // Stored before StartShow, because an implementation may call Complete from inside it.
    awaiting_ = std::move(options.resultCallback);
  }
  StartShow(placement);
}

void AdService::Complete(ShowResult result) {
  std::function<void(ShowResult)> callback;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // This tests the optional, not the function in it: a video shown with an empty callback still
    // gets its answer queued, which frees the service.
    if (!awaiting_) return;
    callback = std::move(*awaiting_);
    awaiting_.reset();
  }
  Queue({.callback = std::move(callback), .result = result, .frame = ArrivalFrame(), .endsShow = true});
}

void AdService::Queue(Answer answer) {
  const std::lock_guard<std::mutex> hold(lock_);
  answers_.push_back(std::move(answer));
}

std::int64_t AdService::ArrivalFrame() const {
  // Off the main thread the engine's clock is not read.
  if (std::this_thread::get_id() != mainThread_ || !Engine::HasCurrent()) return kAnyFrame;
  return Engine::Current().GetClock().FrameCount();
}

void AdService::BeginFrame() {
  const std::int64_t now = Engine::Current().GetClock().FrameCount();
  {
    const std::lock_guard<std::mutex> hold(lock_);
    std::erase_if(answers_, [this, now](Answer& answer) {
      // An answer stamped with frame 7 stays while the count is 7 and goes out at 8.
      if (answer.frame >= now) return false;
      // Moved out so that callbacks run after the lock is released. One that calls Show may lock
      // `lock_` again, which a std::mutex does not allow while its thread holds it.
      due_.push_back(std::move(answer));
      return true;
    });
  }
  // A callback may ask for the next video at once; it finds the service free.
  for (Answer& answer : due_) {
    if (answer.endsShow) pending_ = false;
    if (answer.callback) answer.callback(answer.result);
  }
  due_.clear();
  Update();
}

bool AdVideoReady() {
  const AdService* ads = AdService::Current();
  return ads != nullptr && ads->IsReady();
}

}  // namespace plumora
