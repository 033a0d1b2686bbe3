#pragma once
// The game's own ads, which the desktop's ad service shows: a short video of the bird flying
// through the rings of its colour, and a banner strip along the bottom of the screen.
#include <string_view>

#include "platform/ads/local_ad_service.h"

namespace plumora {

class Engine;
class GameObject;

/// Canvas orders: the banner over the scenes' screens but under the game services' views
/// (presented over the whole game on a phone, banner and all), a video over everything.
inline constexpr int kAdBannerSortOrder = 90;
inline constexpr int kAdScreenSortOrder = 1000;

/// The video of `placement`: the whole screen, with its countdown and a skip control
/// (`adSkipButton`) while it plays and a close control (`adCloseButton`) at its end.
AdScreen* BuildHouseAdScreen(Engine& engine, std::string_view placement, const AdScreenControls& controls);

/// The banner strip (`adBanner`) along the bottom of the screen.
GameObject* BuildHouseAdBanner(Engine& engine, std::string_view placement);

}  // namespace plumora
