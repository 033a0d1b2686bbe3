#include "services/board_texts.h"

#include "platform/net/http_client.h"
#include "unicode/utf8.h"

namespace plumora::board_texts {

std::string_view NameWarning(scoreboard::NameFault fault) {
  using scoreboard::NameFault;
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

std::string Shortened(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  std::size_t end = 0;
  for (std::size_t next = 0; next < text.size();) {
    NextCodePoint(text, next);
    if (next + kEllipsis.size() > maxBytes) break;
    end = next;
  }
  return std::string(text.substr(0, end)).append(kEllipsis);
}

std::string Logged(std::string_view text) {
  if (text.size() <= kLoggedBytes) return std::string(text);
  return Shortened(text, kLoggedBytes) + " (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace plumora::board_texts
