/*
 * Exercises a text field from focus to end of editing, then the UTF-8 helpers on their own. SDL
 * events are handed directly to the text input hook, whose result tells whether the field consumed
 * them, while focus comes from a scripted tap or a call to Focus. The fixture keeps the field, its
 * two texts and a list of finished edits, so a test can compare the stored text, the displayed
 * text and the notifications.
 */
#include <SDL.h>

#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_hook.h"
#include "support/sdl_events.h"
#include "ui_fixture.h"
#include "unicode/utf8.h"

namespace plumora::test {
namespace {

constexpr Vec2 kOnField{540, 960};
constexpr Vec2 kElsewhere{540, 300};

SDL_Event Typed(const char* utf8) { return TextEvent(utf8); }
SDL_Event KeyDown(SDL_Keycode key) { return KeyEvent(SDL_KEYDOWN, key); }

class TextFieldTest : public UITest {
 protected:
  TextFieldTest() {
    GameObject* object = Panel("Name", {.sizeDelta = {600, 100}});
    shown = Widget("Text", Stretched(10), object)->AddComponent<Text>();
    placeholder = Widget("Placeholder", Stretched(10), object)->AddComponent<Text>(TextDef{.text = "Your name"});
    // Both texts are created first because the field is given pointers to them.
    field = object->AddComponent<TextField>(TextFieldDef{.textComponent = shown, .placeholder = placeholder});
    field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
  }

  TextField* field = nullptr;
  Text* shown = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> ended;
};

// Consumption depends on focus: the same kind of event is refused before the tap and after Return,
// which lets it go on to the game.
TEST_F(TextFieldTest, ATapFocusesItTypedTextArrivesThroughTheHookAndReturnEndsEditing) {
  EXPECT_FALSE(UITextInput::HandleEvent(Typed("x")));  // nothing focused: the event goes on
  script->Tap(kOnField);
  engine.RunFrames(2, kFrame);
  ASSERT_TRUE(field->IsFocused());
  EXPECT_FALSE(placeholder->gameObject().ActiveSelf());

  EXPECT_TRUE(UITextInput::HandleEvent(Typed("Zoë")));
  EXPECT_TRUE(UITextInput::HandleEvent(Typed(" 7")));
  EXPECT_TRUE(UITextInput::HandleEvent(KeyDown(SDLK_BACKSPACE)));
  // The key press is swallowed but adds no character. Characters come only from text events, so
  // the space in the result is the one typed before the 7 that Backspace removed.
  EXPECT_TRUE(UITextInput::HandleEvent(KeyDown(SDLK_SPACE)));  // kept from the game while typing
  EXPECT_EQ(field->GetText(), "Zoë ");
  // The cursor bar belongs to the displayed text only and goes away when editing ends; the stored
  // text and the one sent to listeners never contain it.
  EXPECT_EQ(shown->GetText(), "Zoë |");

  EXPECT_TRUE(UITextInput::HandleEvent(KeyDown(SDLK_RETURN)));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(shown->GetText(), "Zoë ");
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoë "}));
  EXPECT_FALSE(UITextInput::HandleEvent(KeyEvent(SDL_KEYUP, SDLK_RETURN)));
}

TEST_F(TextFieldTest, ATouchElsewhereOrHidingTheFieldEndsEditing) {
  field->Focus();
  script->Tap(kElsewhere);
  Frame();
  EXPECT_FALSE(field->IsFocused());
  field->Focus();
  field->gameObject().SetActive(false);
  // Hiding takes effect at once, with no frame in between.
  EXPECT_FALSE(field->IsFocused());
  // Both endings notify, even though nothing was typed.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(TextFieldTest, TypingStopsAtTheLimitCountedIn16BitUnits) {
  struct Case {
    const char* name;
    int limit;
    const char* typed;
    const char* kept;
  };
  // A limit of 0 means none. Units are neither bytes nor characters: the bird takes 4 bytes and 2
  // units, so after "ab" only one of 3 units is left and it is dropped whole rather than split. An
  // accented e takes 2 bytes but 1 unit, so three of the four fit.
  const Case cases[] = {
      {"no limit", 0, "a name longer than fifteen", "a name longer than fifteen"},
      {"cut at the limit", 15, "sixteen letters!", "sixteen letters"},
      {"room for exactly the limit", 15, "fifteen letters", "fifteen letters"},
      {"a character past U+FFFF counts two", 3, "ab\xF0\x9F\x90\xA6", "ab"},
      {"accents count one", 3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},
      {"control characters are dropped", 0, "a\tb\nc\x7f", "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // InsertText adds to what is there, so the text of the previous case has to go first.
    field->SetText("");
    field->SetCharacterLimit(c.limit);
    field->InsertText(c.typed);
    EXPECT_EQ(field->GetText(), c.kept);
  }
}

TEST_F(TextFieldTest, ALowerLimitCutsTheTextAndBackspaceRemovesWholeCharacters) {
  // Seven units in eight bytes. A hex escape swallows every hex digit after it, so this literal
  // works only because "m" is not one; a letter from a to f there would need a split string.
  field->SetText("pl\xC3\xBCmora");
  field->SetCharacterLimit(3);
  // Lowering the limit trims the existing text at once, to three units in four bytes. Backspace
  // then removes both bytes of the last character.
  EXPECT_EQ(field->GetText(), "pl\xC3\xBC");
  field->Backspace();
  EXPECT_EQ(field->GetText(), "pl");
  EXPECT_TRUE(placeholder->gameObject().ActiveSelf() == false);
  field->SetText("");
  // The placeholder returns only when the field is empty and not focused; the tap test above shows
  // it hidden on an empty field with focus.
  EXPECT_TRUE(placeholder->gameObject().ActiveSelf());
}

TEST_F(TextFieldTest, ANonInteractableFieldCannotBeFocused) {
  field->SetInteractable(false);
  Stroke(kOnField);
  EXPECT_FALSE(field->IsFocused());
}

// Each byte of a bad sequence counts as one unit, so a rejected sequence of three bytes has length
// 3. The last case shows that validity can't be judged by looking for replacement characters in
// the decoded text, since a properly encoded one is valid.
TEST(Utf8Test, MalformedBytesReadAsOneReplacementEach) {
  struct Case {
    const char* bytes;
    int units;
    bool valid;
  };
  const Case cases[] = {
      {"abc", 3, true},
      {"\xC3", 1, false},              // cut short
      {"\xC0\xAF", 2, false},          // overlong slash
      {"\xED\xA0\x80", 3, false},      // a surrogate
      {"\xF4\x90\x80\x80", 4, false},  // past U+10FFFF
      {"\xF0\x9F\x90\xA6", 2, true},   // a bird, past U+FFFF
      {"\xE2\x82\xAC", 1, true},       // the euro sign
      {"\xEF\xBF\xBD", 1, true},       // a replacement character of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Utf16Length(c.bytes), c.units);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
  }
}

}  // namespace
}  // namespace plumora::test
