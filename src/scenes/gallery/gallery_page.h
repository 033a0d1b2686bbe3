#pragma once
// The page of the "Gallery": cards across it, each a grid of pictures with captions or a
// set of widgets, laid out from the page's top-left corner as it is drawn up.
#include <string>
#include <string_view>
#include <vector>

#include "common/theme.h"
#include "platform/core/handle.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

class Button;
class Image;
class Slider;
class Text;
class TextField;
class Transform;

namespace gallery {

inline constexpr float kCardX = 30;
inline constexpr float kCardWidth = 1020;
inline constexpr float kCardPad = 24;

/// One picture of a cell: a file under art/, tinted by a game colour (index) or by `tint`,
/// in a share of the cell's picture box ((0, 0) its bottom-left), fitted to it by its
/// proportions unless it is art made to stretch.
struct Layer {
  std::string file{};
  int color = -1;
  Color tint{};
  UIRect box{{0, 0}, {1, 1}};
  bool stretch = false;
};

/// A cell of a grid: its caption and its pictures, bottom first.
struct Item {
  std::string caption;
  std::vector<Layer> layers;
};

/// What the page animates, so each look is in the picture.
struct Moving {
  Ref<Image> gauge;
  Ref<Slider> countdown;
  Ref<Text> counter;
  Ref<Button> held;
  Ref<TextField> typing;
};

/// A card across the page with its title, `top` canvas units below the page's top.
Transform& Card(Transform& page, std::string name, std::string_view title, float top, float height);
/// A row of cells spread evenly across a card, each a `box`-sized picture over a caption.
void Row(Transform& card, float y, float box, const std::vector<Item>& items);
/// A small caption under a widget.
void Caption(Transform& card, std::string_view text, float x, float y, float width);

/// The cards, top to bottom.
void ColoursCard(Transform& page, float top);
void SkinsCard(Transform& page, float top);
void CourseCard(Transform& page, float top);
void SceneryCard(Transform& page, float top);
void InterfaceCard(Transform& page, float top);
void WidgetsCard(Transform& page, float top, Moving& moving);
/// Below the first screen: the kit's panels, lists, pager, toggles and counters.
void MoreWidgetsCard(Transform& page, float top);

}  // namespace gallery
}  // namespace plumora
