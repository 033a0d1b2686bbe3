/*
 * Chooses the words shown for score board failures and makes foreign text fit for cells and log
 * lines. Status 0 stands for no answer at all; any other status is treated as an answer that was
 * no good. Both text cutters step by character but measure in bytes. Printable counts its ellipsis
 * within the limit, while Logged adds its ellipsis and the size on top.
 */
#include "services/board_texts.h"

#include <algorithm>

#include "platform/net/http_client.h"
#include "unicode/utf8.h"

namespace plumora::board_texts {

std::string_view NameWarning(scoreboard::NameFault fault) {
  using scoreboard::NameFault;
  // There is no default label, so a compiler can warn when a new fault has no text here.
  switch (fault) {
    case NameFault::None: return {};
    case NameFault::Empty: return kEmpty;
    case NameFault::TooLong: return kTooLong;
    case NameFault::Separator: return "no \"|\" or \"+\" in a name";
    case NameFault::EdgeSpace: return "no spaces at the start or end";
    case NameFault::NotUtf8:
    case NameFault::Control: return "letters, digits and signs only";
  }
  return {};
}

std::string_view UploadFailed(const HttpAnswer& answer) {
  if (answer.status == 0) return "no connection: try again";
  // The board's one-word reason for a name it refuses.
  if (answer.status == 400 && answer.text == "name") return "not accepted: try another name";
  return kNotSaved;
}

std::string_view StatusLine(const HttpAnswer& answer) {
  if (answer.status == 0) return "Can't reach the score board right now";
  return "The score board is not answering properly";
}

std::string Printable(std::string_view text, std::size_t maxBytes) {
  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string printable;
  printable.reserve(std::min(text.size(), maxBytes));
  // The length up to the last character that still leaves room for the ellipsis.
  std::size_t keep = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    char32_t codePoint = 0;
    const bool wellFormed = ReadCodePoint(text, pos, codePoint);
    // A replacement takes three bytes where a control character took one, so the limit is tested
    // on what is shown, not on the source length.
    const std::string_view shown =
        wellFormed && codePoint >= 0x20 && codePoint != 0x7F ? text.substr(start, pos - start) : kReplacement;
    // With maxBytes 48, 48 plain letters come back whole. A 49th leads here: the text is cut back
    // to keep, 45, and the three-byte ellipsis brings it to 48 again.
    if (printable.size() + shown.size() > maxBytes) {
      printable.resize(keep);
      return printable.append(kEllipsis);
    }
    printable.append(shown);
    if (printable.size() + kEllipsis.size() <= maxBytes) keep = printable.size();
  }
  return printable;
}

std::string Logged(std::string_view text) {
  if (text.size() <= kLoggedBytes) return std::string(text);
  std::size_t cut = 0;
  // The cut trails pos and ends on the last character start not past kLoggedBytes. If a two-byte
  // character fills bytes 199 and 200, pos jumps from 199 to 201 and the cut stays at 199.
  for (std::size_t pos = 0; pos <= kLoggedBytes; NextCodePoint(text, pos)) cut = pos;
  return std::string(text.substr(0, cut)) + "\xE2\x80\xA6 (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace plumora::board_texts
