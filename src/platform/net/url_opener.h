#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plumora {

/// Opens links outside the game: the store page, the feedback mail, the maker's social
/// profile. In a window the system's handler opens them (SDL_OpenURL); a run without a
/// display opens nothing and only logs each link. Either way the link is kept, so a
/// headless run can report what it would have opened.
class UrlOpener {
 public:
  /// Opens `url`; false after one error line when the system could not.
  static bool Open(std::string_view url);
  /// Every link asked for since the program started (or the last Clear), oldest first.
  static const std::vector<std::string>& Opened();
  static void Clear();
};

}  // namespace plumora
