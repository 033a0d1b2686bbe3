/*
 * Edits one line of UTF-8 text, with at most one field focused at a time through g_focused. Added
 * text passes through Append, which filters and limits it; Changed then refreshes the display and
 * calls the listeners. Focus and Blur open and close the platform's text input around an edit.
 */
#include "platform/ui/text_field.h"

#include <SDL.h>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "unicode/utf8.h"

namespace plumora {

namespace {
Ref<TextField> g_focused;

constexpr std::string_view kCaret = "|";

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

// Opens the platform's text input where a window exists (tests and headless runs have none).
void StartPlatformInput(const RectTransform& where) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  // The keyboard is placed below the field; SDL measures from the top-left corner.
  const UIRect r = where.ScreenRect();
  // Flips y: on a screen 1920 high, a field whose top is at 500 from the bottom gets y 1420.
  SDL_Rect rect{static_cast<int>(r.min.x), static_cast<int>(static_cast<float>(Screen::Height()) - r.max.y),
                static_cast<int>(r.Width()), static_cast<int>(r.Height())};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void StopPlatformInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}
}  // namespace

TextField::TextField(const TextFieldDef& def)
    : Selectable(def.selectable),
      textComponent_(def.textComponent),
      placeholder_(def.placeholder),
      characterLimit_(def.characterLimit) {
  // Applies the limit to the starting text without calling listeners.
  Append(def.text);
}

void TextField::OnCreate() {
  Selectable::OnCreate();
  UpdateDisplay();
}

void TextField::OnDisable() {
  Blur();
  Selectable::OnDisable();
}

TextField* TextField::Focused() { return g_focused.Get(); }

bool TextField::IsFocused() const { return g_focused.Get() == this; }

void TextField::Focus() {
  if (IsFocused() || !IsInteractable()) return;
  // The old field must finish first, as its Blur stops the platform input that this field is about
  // to start.
  if (TextField* other = g_focused.Get()) other->Blur();
  g_focused = this;
  if (const auto* rt = gameObject().GetComponent<RectTransform>()) StartPlatformInput(*rt);
  UpdateDisplay();
}

void TextField::Blur() {
  if (!IsFocused()) return;
  // Focus is released before the display update, which drops the caret, and before the listeners,
  // so a Blur called from one of them does nothing.
  g_focused.Reset();
  StopPlatformInput();
  UpdateDisplay();
  onEndEdit.Invoke(text_);
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsActiveAndEnabled()) Focus();
}

void TextField::Append(std::string_view utf8) {
  int units = Utf16Length(text_);
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(utf8, pos);
    if (IsControl(cp)) continue;
    const int size = cp > 0xFFFF ? 2 : 1;
    // With a limit of 5 and 4 units used, a character above 0xFFFF needs 2 and is refused whole.
    // Stopping here keeps later, smaller characters from slipping in after a gap.
    if (characterLimit_ > 0 && units + size > characterLimit_) break;
    units += size;
    text_.append(utf8.substr(start, pos - start));
  }
}

void TextField::InsertText(std::string_view utf8) {
  const std::size_t before = text_.size();
  Append(utf8);
  if (text_.size() != before) Changed();
}

void TextField::Backspace() {
  if (text_.empty()) return;
  // Cuts at the start of the last code point, so no partial UTF-8 sequence remains.
  text_.erase(LastCodePointStart(text_));
  Changed();
}

void TextField::SetText(std::string_view text) {
  if (text == text_) return;
  text_.clear();
  Append(text);
  Changed();
}

void TextField::SetCharacterLimit(int limit) {
  characterLimit_ = limit;
  if (limit <= 0 || Utf16Length(text_) <= limit) return;
  std::string old;
  // The swap empties text_, so Append can rebuild it from the old text under the new limit.
  old.swap(text_);
  Append(old);
  Changed();
}

void TextField::Changed() {
  UpdateDisplay();
  onValueChanged.Invoke(text_);
}

// The caret goes only into shown_, so text_ and the listeners never see it.
void TextField::UpdateDisplay() {
  if (Graphic* placeholder = placeholder_.Get()) placeholder->gameObject().SetActive(text_.empty() && !IsFocused());
  Text* shown = textComponent_.Get();
  if (shown == nullptr) return;
  shown_.assign(text_);
  if (IsFocused()) shown_.append(kCaret);
  shown->SetText(shown_);
}

}  // namespace plumora
