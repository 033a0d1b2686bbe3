#include "platform/ui/text_input_hook.h"

#include <SDL.h>

#include "platform/input/input_observer.h"
#include "platform/input/live_input.h"
#include "platform/ui/text_field.h"

namespace plumora {

namespace {
InputObserver* g_observer = nullptr;
}  // namespace

bool UITextInput::TakeKey(Key key) {
  TextField* field = TextField::Focused();
  if (field == nullptr) return false;
  if (g_observer != nullptr) g_observer->KeyDown(key);
  switch (key) {
    case Key::Backspace:
      field->Backspace();
      break;
    case Key::Return:
    case Key::Escape:
    case Key::Back:
      field->Blur();
      break;
    default:
      break;
  }
  return true;
}

bool UITextInput::TakeText(std::string_view utf8) {
  TextField* field = TextField::Focused();
  if (field == nullptr) return false;
  if (g_observer != nullptr) g_observer->Text(utf8);
  field->InsertText(utf8);
  return true;
}

void UITextInput::SetObserver(InputObserver* observer) { g_observer = observer; }

bool UITextInput::HandleEvent(const SDL_Event& event) {
  if (TextField::Focused() == nullptr) return false;
  switch (event.type) {
    case SDL_TEXTINPUT:
      return TakeText(event.text.text);
    case SDL_TEXTEDITING:
      return true;  // a composition in progress; its result arrives as SDL_TEXTINPUT
    case SDL_KEYDOWN:
      // A key the game has no name for still belongs to the field while it is focused.
      if (const auto key = LiveInput::KeyFor(event.key.keysym.sym)) TakeKey(*key);
      return true;
    default:
      return false;
  }
}

}  // namespace plumora
