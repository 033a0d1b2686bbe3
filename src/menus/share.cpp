/*
 * Gathers the share text, a screenshot request and the pointer position for the system's share
 * sheet, and records how each share ended.
 */
#include "menus/share.h"

#include "menus/outside_links.h"
#include "platform/input/input.h"
#include "platform/log/log.h"

namespace plumora {

std::string Share::ShareText() {
  const OutsideLinks& links = CurrentOutsideLinks();
  return "Hey check my highscore on Plumora. \n\n Android: " + links.androidStorePage + "\n iOS: " + links.iosStorePage;
}

void Share::ShareScreenShotUsingShareSheet() {
  NativeServices* services = NativeServices::Current();
  if (services == nullptr) {
    Log::Error("Share: this game has no share sheet");
    // Having no share sheet counts as a finished share too, so the counter and last result cover
    // this path.
    FinishedSharing(ShareResult::Failed);
    return;
  }
  ShareContent sheet{.text = ShareText()};
  sheet.screenshot = true;
  sheet.popoverPosition = Input::PrimaryPosition();
  // The sheet reports back later, so the callback holds a Ref and looks the object up again
  // instead of relying on `this`.
  services->ShowShareSheet(std::move(sheet), [self = Ref<Share>(this)](ShareResult result) {
    if (Share* live = self.Get()) live->FinishedSharing(result);
  });
}

void Share::ShareScreenShot() { ShareScreenShotUsingShareSheet(); }

void Share::FinishedSharing(ShareResult result) {
  Log::Info("Finished sharing");
  Log::Info(std::string("Share Result = ") + ShareResultName(result));
  last_ = result;
  ++finished_;
}

}  // namespace plumora
