#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace plumora::ui_tree {

namespace {

RectTransform::Resolved CanvasRoot(const Canvas& canvas) { return {{{0, 0}, canvas.Size()}, {}}; }

bool IsCanvasRoot(const GameObject& object) { return object.GetComponent<Canvas>() != nullptr; }

// `point` is in canvas units; `here` is the node's own rectangle and map.
Graphic* Hit(const Transform& node, const RectTransform::Resolved& here, Vec2 point) {
  UIMatrix inverse;
  const bool invertible = here.toCanvas.Invert(inverse);
  const Vec2 local = invertible ? inverse.Apply(point) : Vec2{};
  const bool inside = invertible && here.rect.Contains(local);
  if (!inside && node.gameObject().GetComponent<RectMask>() != nullptr) return nullptr;
  const auto& children = node.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Transform& child = **it;
    if (!child.gameObject().ActiveSelf()) continue;
    const auto* rt = child.gameObject().GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    if (Graphic* hit = Hit(child, rt->Resolve(here.rect, here.toCanvas), point)) return hit;
  }
  if (!inside) return nullptr;
  for (const auto& component : node.gameObject().Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic != nullptr && graphic->raycastTarget && graphic->IsEnabled() && !graphic->IsDestroying()) return graphic;
  }
  return nullptr;
}

std::optional<PixelRect> Intersect(const std::optional<PixelRect>& outer, const PixelRect& inner) {
  if (!outer) return inner;
  PixelRect r{{std::max(outer->min.x, inner.min.x), std::max(outer->min.y, inner.min.y)},
              {std::min(outer->max.x, inner.max.x), std::min(outer->max.y, inner.max.y)}};
  r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
  return r;
}

PixelRect ScreenBounds(const UIRect& rect, const UIMatrix& toScreen) {
  const UIRect bounds = toScreen.Bounds(rect);
  return {bounds.min, bounds.max};
}

void PaintNode(const Transform& node, const RectTransform::Resolved& here, UIPaint paint) {
  const UIMatrix toScreen = here.toCanvas.Scaled(paint.canvasScale);
  const GameObject& object = node.gameObject();
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic != nullptr && graphic->IsEnabled() && !graphic->IsDestroying()) graphic->Paint(paint, here.rect, toScreen);
  }
  if (object.GetComponent<RectMask>() != nullptr) paint.clip = Intersect(paint.clip, ScreenBounds(here.rect, toScreen));
  for (const Transform* child : node.Children()) {
    if (!child->gameObject().ActiveSelf()) continue;
    const auto* rt = child->gameObject().GetComponent<RectTransform>();
    if (rt != nullptr) PaintNode(*child, rt->Resolve(here.rect, here.toCanvas), paint);
  }
}

}  // namespace

Graphic* HitTest(Vec2 screen) {
  const auto& canvases = Canvas::Enabled();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    if (Graphic* hit = Hit(canvas.transform(), CanvasRoot(canvas), screen / canvas.ScaleFactor())) return hit;
  }
  return nullptr;
}

PointerHandler* HandlerFor(Graphic* graphic, bool forDrag) {
  if (graphic == nullptr) return nullptr;
  for (const Transform* t = &graphic->transform(); t != nullptr; t = t->Parent()) {
    for (const auto& component : t->gameObject().Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler == nullptr || !component->IsEnabled() || component->IsDestroying()) continue;
      if (!forDrag || handler->HandlesDrag()) return handler;
    }
    if (IsCanvasRoot(t->gameObject())) break;
  }
  return nullptr;
}

bool BlocksGameInput(const Graphic* graphic) {
  if (graphic == nullptr) return false;
  for (const Transform* t = &graphic->transform(); t != nullptr; t = t->Parent()) {
    for (const auto& component : t->gameObject().Components()) {
      const auto* g = dynamic_cast<const Graphic*>(component.get());
      if (g != nullptr && g->blocksGameInput) return true;
    }
    if (IsCanvasRoot(t->gameObject())) break;
  }
  return false;
}

void Paint(DrawList& list) {
  for (const Canvas* canvas : Canvas::Enabled()) {
    PaintNode(canvas->transform(), CanvasRoot(*canvas),
              {.list = &list, .layer = canvas->SortOrder(), .canvasScale = canvas->ScaleFactor()});
  }
}

}  // namespace plumora::ui_tree
