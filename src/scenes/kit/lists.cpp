/*
 * Builds scrolling lists and pagers by making an object for each index, placing it, and handing it
 * to the caller's fill function. A list's rows sit on a content object that the scroll view moves
 * behind a mask. A pager keeps handles to its pages and dots, and Show brings both in line with
 * the current index.
 */
#include "scenes/kit/lists.h"

#include <algorithm>

#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/widgets.h"

namespace plumora::kit {

namespace {

GameObject* Object(Transform& parent, std::string name, const RectTransformDef& place) {
  return CreateUIObject(parent.gameObject().GetEngine(), std::move(name), parent, place);
}

std::string Indexed(const std::string& name, int index) { return name + "." + std::to_string(index); }

}  // namespace

// The content is as tall as its rows with no gap after the last: 5 rows of 120 with spacing 10
// give a step of 130 and a height of 640.
ScrollView* AddScrollList(Transform& parent, const ScrollListDef& def, const FillItem& fill) {
  GameObject* view = Object(parent, def.name, def.place);
  // Clear, but it takes the touches between the rows, so a drag anywhere scrolls.
  view->AddComponent<Image>(ImageDef{.graphic = {.color = {0, 0, 0, 0}}});
  view->AddComponent<RectMask>();
  const float step = def.rowHeight + def.spacing;
  GameObject* content = Object(view->transform(), "Content",
                               {.anchorMin = kTopLeft, .anchorMax = kTopRight, .pivot = {0.5f, 1},
                                .sizeDelta = {0, step * static_cast<float>(def.rows) - def.spacing}});
  for (int i = 0; i < def.rows; ++i) {
    // Anchored to both top corners, a row takes the content's width, so the negative width delta
    // trims the inset from each side.
    GameObject* row = Object(content->transform(), Indexed(def.rowName, i),
                             {.anchorMin = kTopLeft, .anchorMax = kTopRight, .pivot = {0.5f, 1},
                              .anchoredPosition = {0, -step * static_cast<float>(i)},
                              .sizeDelta = {-2 * def.inset, def.rowHeight}});
    fill(row->transform(), i);
  }
  return view->AddComponent<ScrollView>(ScrollViewDef{.content = content->GetComponent<RectTransform>()});
}

// With 3 pages, Show(7) lands on index 2 and Show(-1) on 0, so Next and Previous stop at the ends.
void Pager::Show(int page) {
  const int last = std::max(0, static_cast<int>(pages.size()) - 1);
  const int shown = std::clamp(page, 0, last);
  const bool changed = shown != current_;
  current_ = shown;
  // Runs even when the index is unchanged, because the first Show(0) still has to hide the other
  // pages.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (GameObject* p = pages[i].Get()) p->SetActive(static_cast<int>(i) == current_);
  }
  Mark();
  if (changed) onPageChanged.Invoke(current_);
}

void Pager::Mark() {
  const Theme& theme = GetTheme();
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (Image* dot = dots[i].Get()) dot->SetColor(static_cast<int>(i) == current_ ? theme.highlight : theme.textDim.WithAlpha(0.5f));
  }
}

Pager* AddPager(Transform& parent, const PagerDef& def, const FillItem& fill) {
  GameObject* root = Object(parent, def.name, def.place);
  auto* pager = root->AddComponent<Pager>();
  const float dotsHeight = 2 * def.dotSide;
  for (int i = 0; i < def.pages; ++i) {
    // Shrinking the page by the dots' height and raising it by half of that frees only the bottom:
    // a dot side of 24 leaves a strip of 48.
    GameObject* page = Object(root->transform(), Indexed(def.pageName, i),
                              {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, dotsHeight / 2},
                               .sizeDelta = {0, -dotsHeight}});
    fill(page->transform(), i);
    pager->pages.push_back(page);
  }
  const float pitch = 2 * def.dotSide;
  // Centres the row of dots: 3 pages with a pitch of 48 put them at -48, 0 and 48.
  const float first = -pitch * static_cast<float>(def.pages - 1) / 2;
  for (int i = 0; i < def.pages; ++i) {
    pager->dots.push_back(AddImage(root->transform(), Indexed("Dot", i),
                                   At(kBottom, {first + pitch * static_cast<float>(i), def.dotSide}, Square(def.dotSide)),
                                   "art/ui/button_round.svg"));
  }
  // Comes after the pages and dots are stored, since Show works on both lists.
  pager->Show(0);
  return pager;
}

}  // namespace plumora::kit
