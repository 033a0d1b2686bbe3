#include "platform/ui/text_input_hook.h"

#include <SDL.h>

#include "platform/ui/text_field.h"

namespace plumora {

bool UITextInput::HandleEvent(const SDL_Event& event) {
  TextField* field = TextField::Focused();
  if (field == nullptr) return false;
  switch (event.type) {
    case SDL_TEXTINPUT:
      field->InsertText(event.text.text);
      return true;
    case SDL_TEXTEDITING:
      return true;  // a composition in progress; its result arrives as SDL_TEXTINPUT
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
          field->Backspace();
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          field->Blur();
          break;
        default:
          break;
      }
      return true;
    default:
      return false;
  }
}

}  // namespace plumora
