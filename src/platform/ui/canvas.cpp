/*
 * Keeps one shared list of the enabled canvases in drawing order and works out how many screen
 * pixels a canvas unit takes. Enabling a canvas appends it and sorts the list, disabling erases
 * it, and a new sort order sorts again. Scale and size are computed from the current screen at
 * each call, so a resize needs no update here.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

namespace {
Vec2 ScreenPixels() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

std::vector<Canvas*>& EnabledList() {
  static std::vector<Canvas*> list;
  return list;
}
}  // namespace

Canvas::Canvas(const CanvasDef& def)
    : referenceResolution(def.referenceResolution), matchWidthOrHeight(def.matchWidthOrHeight), sortOrder_(def.sortOrder) {}

void Canvas::SetSortOrder(int order) {
  sortOrder_ = order;
  SortEnabled();
}

float Canvas::ScaleFactor() const {
  // A reference without a positive area cannot be divided by, so units equal pixels.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const Vec2 screen = ScreenPixels();
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  // With a 1080x1920 reference on a 1080x2400 screen the logs are 0 and about 0.32; a match of 0.5
  // gives 2^0.16, about 1.12.
  return std::exp2(Lerp(byWidth, byHeight, Clamp(matchWidthOrHeight, 0, 1)));
}

Vec2 Canvas::Size() const { return ScreenPixels() / ScaleFactor(); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledList(); }

void Canvas::OnEnable() {
  PLUMORA_ASSERT(gameObject().GetComponent<RectTransform>() != nullptr,
                 "A Canvas needs a RectTransform on its object: add the RectTransform first.");
  EnabledList().push_back(this);
  SortEnabled();
}

void Canvas::OnDisable() { std::erase(EnabledList(), this); }

void Canvas::SortEnabled() {
  // Insertion sort: stable, in place and allocation-free for a handful of canvases.
  auto& list = EnabledList();
  for (std::size_t i = 1; i < list.size(); ++i) {
    Canvas* c = list[i];
    std::size_t j = i;
    // The strict comparison keeps canvases of equal order in the order they were enabled.
    for (; j > 0 && list[j - 1]->sortOrder_ > c->sortOrder_; --j) list[j] = list[j - 1];
    list[j] = c;
  }
}

}  // namespace plumora
