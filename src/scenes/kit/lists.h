#pragma once
// Widgets that hold many of a kind: a scrolling list of rows (the shop, the upgrades, the
// score board) and a pager that shows one page at a time (the tutorial, the level grid).
// Rows and pages are made from one builder and named after it with their index: "Row.0".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/ui_event.h"
#include "scenes/kit/layout.h"

namespace plumora {

class GameObject;
class Image;
class ScrollView;

namespace kit {

/// Fills row (or page) `index` of a list, given its object.
using FillItem = std::function<void(Transform& item, int index)>;

/// A vertical list of `rows` rows of `rowHeight`, `spacing` apart, `inset` in from the
/// view's sides, scrolled by a drag inside the view (which clips it).
struct ScrollListDef {
  std::string name;
  RectTransformDef place{};
  std::string rowName = "Row";
  int rows = 0;
  float rowHeight = 120;
  float spacing = 0;
  float inset = 20;
};
ScrollView* AddScrollList(Transform& parent, const ScrollListDef& def, const FillItem& fill);

/// Pages shown one at a time, with a dot for each page under them.
class Pager : public Behaviour {
 public:
  std::vector<Ref<GameObject>> pages;
  std::vector<Ref<Image>> dots;

  int Current() const { return current_; }
  /// Shows page `page` (clamped to the pages there are), calling the listeners when it
  /// changed.
  void Show(int page);
  void Next() { Show(current_ + 1); }
  void Previous() { Show(current_ - 1); }
  bool IsLast() const { return current_ + 1 >= static_cast<int>(pages.size()); }

  /// Called with the new page's index each time it changes.
  UIEvent<int> onPageChanged;

 private:
  void Mark();

  int current_ = 0;
};

/// `pages` pages filling the pager's rectangle above its row of dots.
struct PagerDef {
  std::string name;
  RectTransformDef place{};
  std::string pageName = "Page";
  int pages = 1;
  float dotSide = 24;
};
Pager* AddPager(Transform& parent, const PagerDef& def, const FillItem& fill);

}  // namespace kit
}  // namespace plumora
