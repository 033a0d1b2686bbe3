#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/module.h"

namespace plumora {

/// How a share sheet closed.
enum class ShareResult { Completed, Cancelled, Failed };
/// The result's name ("Completed", "Cancelled", "Failed").
const char* ShareResultName(ShareResult result);

/// What to share.
struct ShareContent {
  std::string text;
  /// Attach a picture of the screen as the next frame draws it.
  bool screenshot = true;
  /// Where a tablet's sheet points from, in screen pixels (the last touch).
  Vec2 popoverPosition{};
};

/// Where the desktop's share sheet put a share.
struct SharedFiles {
  /// The picture (empty when none was asked for or it could not be made).
  std::string picture;
  /// The text beside it.
  std::string text;
  /// The text is also on the clipboard (there is a display to hold one).
  bool onClipboard = false;
};

/// The system's share sheet. A desktop has none, so this one writes the picture and the
/// text into the "share" folder of the data directory (plumora-N.png and plumora-N.txt,
/// N the first number not taken), puts the text on the clipboard where there is a
/// display, and closes Completed, or Failed after one error line when nothing could be
/// written. It closes at the end of the frame whose picture it takes, so the completion
/// always comes later than Show, on the main thread.
class ShareSheet : public EngineModule {
 public:
  ShareSheet();
  ~ShareSheet() override;

  /// The engine's share sheet, or nullptr when it has none.
  static ShareSheet* Current();

  /// Opens the sheet with `content`; `completion` hears how it closed. A sheet asked for
  /// while one is open closes the earlier one Cancelled.
  void Show(ShareContent content, std::function<void(ShareResult)> completion);
  /// Where the last completed share went.
  const SharedFiles& LastShared() const { return last_; }

  void EndFrame() override;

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
