#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/native/native_services.h"

namespace plumora {

/// Where the desktop's share sheet put a share.
struct SharedFiles {
  /// The picture (empty when none was asked for or it could not be made).
  std::string picture;
  /// The text beside it.
  std::string text;
  /// The text is also on the clipboard (there is a display to hold one).
  bool onClipboard = false;
};

/// The desktop's share sheet, which the local game services show. A desktop has no system
/// sheet, so this one writes the picture and the text into the "share" folder of the data
/// directory (plumora-N.png and plumora-N.txt, N the first number not taken), puts the text on
/// the clipboard where there is a display, and closes Completed, or Failed after one error
/// line when nothing could be written. It closes at the end of the frame whose picture it
/// takes, so the completion always comes later than Show, on the main thread.
class ShareSheet {
 public:
  ShareSheet();
  ~ShareSheet();
  ShareSheet(const ShareSheet&) = delete;
  ShareSheet& operator=(const ShareSheet&) = delete;

  /// The desktop's share sheet, or nullptr when the game has none.
  static ShareSheet* Current();

  /// Opens the sheet with `content`; `completion` hears how it closed. A sheet asked for
  /// while one is open closes the earlier one Cancelled.
  void Show(ShareContent content, std::function<void(ShareResult)> completion);
  /// Where the last completed share went.
  const SharedFiles& LastShared() const { return last_; }

  /// The end of a frame: a sheet whose picture has been drawn closes.
  void EndFrame();

 private:
  ShareResult Write();

  bool open_ = false;
  /// The renderer's drawn frames when the share was asked for.
  std::int64_t drawnAtShow_ = 0;
  ShareContent content_;
  std::function<void(ShareResult)> completion_;
  SharedFiles last_;
};

}  // namespace plumora
