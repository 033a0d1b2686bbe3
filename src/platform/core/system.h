#pragma once
// Which system the game was built for, where the game must choose between them (the store
// a review goes to).
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace plumora {

/// True in a build for iPhones and iPads.
#if defined(__APPLE__) && TARGET_OS_IPHONE
inline constexpr bool kBuiltForIOS = true;
#else
inline constexpr bool kBuiltForIOS = false;
#endif

}  // namespace plumora
