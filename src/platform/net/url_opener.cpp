/*
 * Records links in one process-wide list, then passes them to SDL only when a display is visible.
 */
#include "platform/net/url_opener.h"

#include <SDL.h>

#include "platform/log/log.h"
#include "platform/render/display.h"

namespace plumora {

namespace {
std::vector<std::string>& OpenedList() {
  static std::vector<std::string> opened;
  return opened;
}
}  // namespace

bool UrlOpener::Open(std::string_view url) {
  std::string link(url);
  // Recorded before the display check and the SDL call, so Opened also lists links that were
  // skipped or failed.
  OpenedList().push_back(link);
  if (!HasVisibleDisplay()) {
    Log::Info("url: not opening " + link + " without a display");
    return true;
  }
  Log::Info("url: opening " + link);
  if (SDL_OpenURL(link.c_str()) != 0) {
    Log::Error("url: cannot open " + link + ": " + SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& UrlOpener::Opened() { return OpenedList(); }

void UrlOpener::Clear() { OpenedList().clear(); }

}  // namespace plumora
