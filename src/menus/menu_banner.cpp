/*
 * Asks the ad manager for a banner when the menu starts and hides it when the menu is destroyed,
 * doing nothing without a manager.
 */
#include "menus/menu_banner.h"

#include "services/video_ad_manager.h"

namespace plumora {

void MenuBanner::Start() {
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->ShowBannerWhenReady();
}

void MenuBanner::OnDestroy() {
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->HideBanner();
}

}  // namespace plumora
