// The menu's links out of the game: the feedback mail, the maker's social profile and
// sharing a picture of the screen.
#include <string>
#include <string_view>

#include "common/scene_refs.h"
#include "menus/outside_links.h"
#include "menus/share.h"
#include "menus/ui_manager.h"
#include "platform/native/share_sheet.h"
#include "platform/net/url_opener.h"
#include "platform/ui/text.h"
#include "sounds/music.h"

namespace plumora {

namespace {

constexpr std::string_view kMailSubject = "Plumora - Feedback";
// Kept as plain text with real line breaks; SendEmail escapes it, turning "\r\n" into "%0d%0a".
constexpr std::string_view kMailBody =
    "/ Replace inner text / \r\n\r\n In case of bugs please report them trying to specify in detail the problem so that "
    "we can solve it as soon as possible. If it is a real bug we will add your name inside Credits in the Bug Reports "
    "section.\r\n\n 1) Where did it happen (shop, play mode, settings, ...)?\r\n 2) How did it happen?\r\n 3) What did "
    "you do (tapped) before it happened?\r\n 4) Other important things to note?\r\n\n Thanks a lot for your help. We "
    "wish you a great day,\r\n Tessaroo Games\r\n\n/ Replace inner text /";

/// The characters a link must not carry as they are.
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

// What the desktop's share sheet did, in a line for the player.
std::string WhereShared(ShareResult result, const SharedFiles& files) {
  // Any result but a completed share ends here, so the file names are not looked at.
  if (result != ShareResult::Completed) return "Sharing did not work this time.";
  const std::string clipboard = files.onClipboard ? "\nThe text is on the clipboard." : "\nThe text is beside it.";
  // Without a picture the line names the text's file, and the clipboard sentence is left out.
  if (files.picture.empty()) return "The text is in " + files.text;
  return "The picture is in\n" + files.picture + clipboard;
}

}  // namespace

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: "é" turns
// into "%c3%a9". The input must not be escaped already, because "%" is itself reserved and would
// be escaped again.
std::string UIManager::MyEscapeURL(std::string_view url) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  // Three characters per byte is the worst case, so the string does not have to grow in the loop.
  escaped.reserve(url.size() * 3);
  for (const char c : url) {
    // A plain char may be negative above 127, which would break the range tests and the table
    // index below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      escaped += "%20";  // what "+" becomes once every literal plus is escaped
    } else if (byte < 32 || byte > 126 || kReserved.find(c) != std::string_view::npos) {
      // The high four bits come first: "&" is 0x26 and becomes "%26".
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void UIManager::SendEmail() {
  const std::string subject = MyEscapeURL(kMailSubject);
  const std::string body = MyEscapeURL(kMailBody);
  // The "?", "&" and "=" that divide the link are added after the escaping; escaped along with the
  // text they would no longer separate the fields.
  UrlOpener::Open("mailto:" + CurrentOutsideLinks().supportMail + "?subject=" + subject + "&body=" + body);
}

void UIManager::OnInstagramClicked() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
  UrlOpener::Open(CurrentOutsideLinks().socialProfile);
}

void UIManager::ShareScreenShotButtonPressed() {
  Share* share = Share::Instance();
  // Read before the share starts, so even one that finishes at once changes the count the routine
  // compares.
  const int before = share->FinishedShares();
  share->ShareScreenShotUsingShareSheet();
  StartRoutine(TellWhereShared(before));
}

Routine UIManager::TellWhereShared(int sharesBefore) {
  // The instance is looked up again after each wait, because it may go away between frames and a
  // kept pointer would dangle. Its loss ends the loop as well as a finished share does.
  for (Share* share = Share::RegisteredInstance(); share != nullptr && share->FinishedShares() == sharesBefore;
       share = Share::RegisteredInstance()) {
    co_await NextFrame{};
  }
  const Share* share = Share::RegisteredInstance();
  const ShareSheet* sheet = ShareSheet::Current();
  // With the share object gone there is no result to report, and the panel stays closed.
  if (share == nullptr) co_return;
  ShowSharePanel(WhereShared(share->LastResult(), sheet != nullptr ? sheet->LastShared() : SharedFiles{}));
}

void UIManager::ShowSharePanel(std::string_view where) {
  // The text is set before the panel opens, so an earlier share's line does not show.
  SetText(shareWhere, where);
  SetActive(sharePanel, true);
}

void UIManager::HideSharePanel() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
  SetActive(sharePanel, false);
}

}  // namespace plumora
