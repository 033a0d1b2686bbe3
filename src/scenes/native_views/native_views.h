#pragma once
// The game's look for the desktop game services' views: the leaderboard and the achievements
// over whatever screen asked for them, built on the kit.
#include "platform/native/native_views.h"

namespace plumora {

/// Both views' builders, for the local game services.
NativeViewBuilders GameNativeViews();

}  // namespace plumora
