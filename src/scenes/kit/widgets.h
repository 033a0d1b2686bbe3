#pragma once
// The widgets every screen is made of, each built by one function from a definition struct
// whose defaults are the theme's look. Names given in a definition become the widget's
// object name (what scripts and tests find it by); inner parts carry short fixed names
// ("Icon", "Caption", "Fill").
#include <functional>
#include <string>
#include <string_view>

#include "common/theme.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/kit/layout.h"

namespace plumora {

class Button;
class GameObject;
class Slider;
class TextField;

namespace kit {

/// How a label's text looks.
struct LabelStyle {
  int fontSize = GetTheme().fonts.label;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color color = GetTheme().text;
  bool bold = true;
  bool wrap = false;
};

/// A picture that touches pass through; an empty `sprite` draws a flat rectangle of `color`.
/// `look` sets the fill and slicing (its colour and sprite are the arguments').
Image* AddImage(Transform& parent, std::string name, const RectTransformDef& place, std::string_view sprite,
                Color color = {}, ImageDef look = {.preserveAspect = true});
/// A text in the game's font that touches pass through.
Text* AddLabel(Transform& parent, std::string name, const RectTransformDef& place, std::string_view text,
               const LabelStyle& style = {});

/// A wide button with a caption and, when given, an icon on its left.
struct PillButtonDef {
  std::string name;
  RectTransformDef place = At(kCentre, {}, GetTheme().sizes.pillButton);
  std::string_view caption;
  std::string_view icon;
  Color face = GetTheme().accent;
  int fontSize = GetTheme().fonts.button;
  /// Off shows the greyed look: the face by the control's disabled tint, the caption in
  /// the theme's off colour.
  bool interactable = true;
  /// Keeps the face's round ends on a button of another shape than the art (see ImageDef).
  float sliceBorder = 0;
  std::function<void()> onClick;
};
Button* AddPillButton(Transform& parent, const PillButtonDef& def);

/// A round button with an icon.
struct RoundButtonDef {
  std::string name;
  RectTransformDef place = At(kCentre, {}, Square(GetTheme().sizes.roundButton));
  std::string_view icon;
  Color face = GetTheme().secondary;
  /// The icon's side; 0 leaves a fifth of the button free on every side.
  float iconSide = 0;
  std::function<void()> onClick;
};
Button* AddRoundButton(Transform& parent, const RoundButtonDef& def);

/// A panel behind a group of widgets, with its title.
struct PanelDef {
  std::string name;
  RectTransformDef place = At(kCentre, {}, GetTheme().sizes.panel);
  std::string_view title;
  /// Where the title sits; by default centred across the top.
  RectTransformDef titlePlace = At(kTop, {0, -126}, {GetTheme().sizes.panel.x, 132});
  LabelStyle titleStyle{.fontSize = GetTheme().fonts.title, .color = GetTheme().highlight};
  Color tint{};
  float sliceBorder = 0;
  /// Touches stop at the panel, so nothing behind it is pressed through it.
  bool blocksTouches = true;
  /// A dialog starts hidden until the screen shows it.
  bool shown = false;
};
GameObject* AddPanel(Transform& parent, const PanelDef& def);

/// A slider as the settings have it: a track, a fill of the value and, when `knob` is
/// above 0, a knob kept inside the track's ends. Not interactable it is a bar the game
/// fills (a countdown).
struct SliderSpec {
  std::string name;
  RectTransformDef place{};
  float value = 0;
  Color fill = GetTheme().accent;
  float knob = 0;
  bool interactable = true;
};
Slider* AddSlider(Transform& parent, const SliderSpec& def);

/// A one-line text field with a hint shown while it is empty.
struct TextFieldSpec {
  std::string name;
  RectTransformDef place{};
  std::string_view placeholder;
  std::string_view text;
  int fontSize = 26;
  int characterLimit = 20;
};
TextField* AddTextField(Transform& parent, const TextFieldSpec& def);

/// A number beside its icon (coins): the row is the widget, the text is its child `textName`.
struct CounterDef {
  std::string name;
  RectTransformDef place{};
  std::string textName;
  std::string_view icon = "art/ui/icon_coin.svg";
  std::string_view text = "0";
  float iconSide = 78;
  /// The icon is at the row's right end (the text right-aligned before it), else its left.
  bool iconRight = false;
  /// From the row's end to the icon, and from the icon to the text.
  float iconMargin = 0;
  float gap = 15;
  LabelStyle style{};
};
Text* AddCounter(Transform& parent, const CounterDef& def);

/// The player's coins in the top-right corner of a screen, on a dark plate ("Coins"); the
/// number is the text `textName`.
Text* AddCoinPlate(Transform& canvas, std::string textName);

}  // namespace kit
}  // namespace plumora
