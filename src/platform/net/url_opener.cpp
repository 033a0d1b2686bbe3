#include "platform/net/url_opener.h"

#include <SDL.h>

#include "platform/log/log.h"

namespace plumora {

namespace {
std::vector<std::string>& OpenedList() {
  static std::vector<std::string> opened;
  return opened;
}

// Tests open windows on SDL's "dummy" and "offscreen" drivers: nobody is there to see a
// browser come up, so those count as having no display.
bool HasDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
}
}  // namespace

bool UrlOpener::Open(std::string_view url) {
  std::string link(url);
  OpenedList().push_back(link);
  if (!HasDisplay()) {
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
