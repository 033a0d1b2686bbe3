#pragma once

union SDL_Event;

namespace plumora {

/// Where the window code hands SDL's events to the UI, so typed text reaches the focused
/// text field. Call it for every event before the input source sees it:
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
};

}  // namespace plumora
