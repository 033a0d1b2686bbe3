#pragma once
// A dialog: the screen dimmed behind a card that pops in each time it is shown. The dim
// takes the touches, so nothing behind the card is pressed through it.
#include <functional>
#include <string>
#include <string_view>

#include "common/theme.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/widgets.h"

namespace plumora {

class Button;
class GameObject;

namespace kit {

/// A dialog named `name` (the dimmed object, which scripts see first) with its card.
struct DialogDef {
  std::string name;
  /// The card's place on the screen; by default the theme's panel, centred.
  RectTransformDef card = At(kCentre, {}, GetTheme().sizes.panel);
  /// The card's name (its object under the dialog).
  std::string cardName = "Card";
  std::string_view title;
  /// The title's centre below the card's top edge, and its size.
  float titleDrop = 120;
  int titleSize = GetTheme().fonts.title;
  /// A close button in the card's top-right corner, named after what it calls; none when
  /// empty.
  std::string closeName;
  std::function<void()> onClose;
  bool shown = false;
};

/// The dialog and its card.
struct Dialog {
  GameObject* dialog = nullptr;
  Transform* card = nullptr;
  Button* close = nullptr;
};
Dialog AddDialog(Transform& parent, const DialogDef& def);

/// A line of body text of a dialog, wrapped to its width.
Text* AddBodyText(Transform& card, std::string name, const RectTransformDef& place, std::string_view text,
                  int fontSize = GetTheme().fonts.caption + 6);

}  // namespace kit
}  // namespace plumora
