#pragma once
#include <string>

#include "platform/core/singleton.h"
#include "platform/native/native_services.h"

namespace plumora {

/// Shares a picture of the screen with a short text and the game's store pages through the
/// system's share sheet. Made on first use.
class Share : public Singleton<Share> {
 public:
  /// Opens the share sheet with the share text and a picture of the screen.
  void ShareScreenShotUsingShareSheet();
  /// The same, for a share control.
  void ShareScreenShot();
  /// The sheet closed: two info lines, the second naming the result.
  void FinishedSharing(ShareResult result);

  /// Shares finished so far, and the result of the last one.
  int FinishedShares() const { return finished_; }
  ShareResult LastResult() const { return last_; }

  /// "Hey check my highscore on Plumora." and the two store pages, as the sheet shares it.
  static std::string ShareText();

 private:
  int finished_ = 0;
  ShareResult last_ = ShareResult::Cancelled;
};

}  // namespace plumora
