/*
 * Tracks the one live services object through a pointer that its constructor sets and its
 * destructor clears, so callers can ask whether a view is showing even when no services exist.
 */
#include "platform/native/native_services.h"

#include "platform/log/assert.h"

namespace plumora {

namespace {
NativeServices* g_current = nullptr;
}  // namespace

const char* ShareResultName(ShareResult result) {
  switch (result) {
    case ShareResult::Completed: return "Completed";
    case ShareResult::Cancelled: return "Cancelled";
    case ShareResult::Failed: return "Failed";
  }
  // Reached only by a value outside the enumeration, which reads as a failure.
  return "Failed";
}

NativeServices::NativeServices() {
  PLUMORA_ASSERT(g_current == nullptr, "Only one NativeServices may exist at a time; destroy the old engine first.");
  g_current = this;
}

NativeServices::~NativeServices() { g_current = nullptr; }

NativeServices* NativeServices::Current() { return g_current; }

bool NativeServices::ViewShowing() { return g_current != nullptr && g_current->IsShowingView(); }

}  // namespace plumora
