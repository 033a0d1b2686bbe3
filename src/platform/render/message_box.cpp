#include "platform/render/message_box.h"

#include <SDL_messagebox.h>

namespace plumora {

void ShowErrorMessage(const std::string& title, const std::string& text) {
  // Needs no SDL_Init; where it cannot show the box it just returns an error.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace plumora
