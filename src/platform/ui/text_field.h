#pragma once
#include <string>
#include <string_view>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace plumora {

/// A text field's parts and limits.
struct TextFieldDef {
  SelectableDef selectable{};
  /// Shows what has been typed.
  Ref<Text> textComponent{};
  /// Shown instead while nothing has been typed ("Your name").
  Ref<Graphic> placeholder{};
  /// Most 16-bit text units the field holds (as the game counts a name's length); 0 for
  /// no limit.
  int characterLimit = 0;
  std::string text{};
};

/// A one-line field the player types into. A tap focuses it, which opens the platform's
/// text input (the on-screen keyboard on a phone); typed text arrives through
/// `UITextInput::HandleEvent`. Return ends editing, as does a touch anywhere else or
/// hiding the field. Typing stops at the character limit; control characters are dropped.
class TextField : public Selectable {
 public:
  explicit TextField(const TextFieldDef& def = {});

  const std::string& GetText() const { return text_; }
  /// Replaces the text (cut to the limit), calling the value listeners if it changed.
  void SetText(std::string_view text);
  int CharacterLimit() const { return characterLimit_; }
  /// A lower limit cuts the text already there.
  void SetCharacterLimit(int limit);

  /// Called with the text after each change.
  UIEvent<const std::string&> onValueChanged;
  /// Called with the text when editing ends.
  UIEvent<const std::string&> onEndEdit;

  bool IsFocused() const;
  /// Starts editing (opens the platform's text input).
  void Focus();
  /// Ends editing, calling the end-edit listeners.
  void Blur();
  /// The field being edited, or nullptr.
  static TextField* Focused();

  /// Typed text in UTF-8, appended as far as the limit allows.
  void InsertText(std::string_view utf8);
  /// Removes the last character.
  void Backspace();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Changed();
  void UpdateDisplay();
  // Appends the characters of `utf8` that are not control characters while they fit.
  void Append(std::string_view utf8);

  std::string text_;
  std::string shown_;  // the text with the caret while focused; kept to avoid reallocating
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int characterLimit_;
};

}  // namespace plumora
