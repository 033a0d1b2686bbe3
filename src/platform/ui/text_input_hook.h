#pragma once
#include <string_view>

#include "platform/input/input.h"

union SDL_Event;

namespace plumora {

class InputObserver;

/// Where typed text and key presses reach the focused text field, from the window's events
/// and from input scripts alike. The window code calls HandleEvent for every event before
/// the input source sees it:
///
///   if (!UITextInput::HandleEvent(event)) liveInput.HandleEvent(event);
///
/// While a field is focused it takes typed text (SDL_TEXTINPUT), Backspace, Return (ends
/// editing) and the other key presses, so typing a space does not also flap; key releases
/// always go on, so no key is left held.
class UITextInput {
 public:
  /// True when the event was for the focused text field and should go no further.
  static bool HandleEvent(const SDL_Event& event);
  /// A key pressed while a field is focused: Backspace removes the last character; Return,
  /// Escape and Back end editing; any other key is kept from the game. False, doing
  /// nothing, while no field is focused.
  static bool TakeKey(Key key);
  /// Typed text (UTF-8) for the focused field; false, doing nothing, while none is.
  static bool TakeText(std::string_view utf8);
  /// Tells `observer` (nullptr: nobody) of every key and text a field takes from now on.
  static void SetObserver(InputObserver* observer);
};

}  // namespace plumora
