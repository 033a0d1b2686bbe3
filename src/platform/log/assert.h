#pragma once
// Programmer mistakes stop the game at once with a message that names the fix; failures of
// the world outside (files, network, data) are logged instead and never assert.

namespace plumora::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}

/// Stops with `message` when `condition` is false. For misuse of an API, never for bad data.
#define PLUMORA_ASSERT(condition, message)                                        \
  do {                                                                            \
    if (!(condition)) {                                                           \
      ::plumora::detail::AssertFailed(#condition, message, __FILE__, __LINE__);   \
    }                                                                             \
  } while (false)
