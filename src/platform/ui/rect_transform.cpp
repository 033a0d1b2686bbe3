/*
 * Turns anchors, pivot, offsets and the object's Transform into a rectangle and a map to canvas
 * space. Resolving climbs the parents up to the canvas, whose own rectangle starts the chain, then
 * places each child in its parent's result on the way back. Nothing is cached, so each query
 * repeats the climb. Screen queries apply the canvas's scale factor on top of the same map.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace plumora {

RectTransform::RectTransform(const RectTransformDef& def)
    : anchorMin(def.anchorMin),
      anchorMax(def.anchorMax),
      pivot(def.pivot),
      anchoredPosition(def.anchoredPosition),
      sizeDelta(def.sizeDelta) {}

RectTransform::Resolved RectTransform::Resolve(const UIRect& parentRect, const UIMatrix& parentToCanvas) const {
  const Vec2 low = parentRect.PointAt(anchorMin);
  const Vec2 high = parentRect.PointAt(anchorMax);
  // Anchors at 0 and 1 in a parent 1080 wide, with a sizeDelta of -40, give a width of 1040.
  const Vec2 size = high - low + sizeDelta;
  const Vec2 reference{Lerp(low.x, high.x, pivot.x), Lerp(low.y, high.y, pivot.y)};
  const Transform& t = transform();
  const Vec2 origin = reference + anchoredPosition + t.LocalPosition().XY();
  const Vec3 scale = t.LocalScale();
  Resolved out;
  // The pivot is the origin of the widget's own space: a width of 100 with pivot 0.25 runs from
  // -25 to 75.
  out.rect = {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
  out.toCanvas = parentToCanvas * UIMatrix::Place(origin, t.LocalRotation(), {scale.x, scale.y});
  return out;
}

RectTransform::Resolved RectTransform::ResolveParent() const {
  // Only the direct parent is asked, so a parent without a RectTransform ends the climb even when
  // a canvas lies higher up.
  if (const Transform* parent = transform().Parent()) {
    if (const auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->Resolve();
  }
  return {};  // a widget outside any canvas lays out in an empty rectangle at the origin
}

RectTransform::Resolved RectTransform::Resolve() const {
  // On the canvas object the anchors, pivot and Transform are ignored, and the rectangle starts at
  // (0, 0) whatever the pivot.
  if (const auto* canvas = gameObject().GetComponent<Canvas>()) return {{{0, 0}, canvas->Size()}, {}};
  const Resolved parent = ResolveParent();
  return Resolve(parent.rect, parent.toCanvas);
}

UIRect RectTransform::Rect() const { return Resolve().rect; }

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
  const Vec2 parentSize = ResolveParent().rect.Size();
  // Solves the size formula of Resolve for sizeDelta: a width of 1000 with anchors 0 and 1 in a
  // 1080 parent stores -80.
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parentSize.x, size.y - (anchorMax.y - anchorMin.y) * parentSize.y};
}

UIMatrix RectTransform::LocalToCanvas() const { return Resolve().toCanvas; }

namespace {
float ScaleOf(const Canvas* canvas) { return canvas != nullptr ? canvas->ScaleFactor() : 1.0f; }
}  // namespace

UIRect RectTransform::CanvasRect() const {
  const Resolved r = Resolve();
  return r.toCanvas.Bounds(r.rect);
}

UIRect RectTransform::ScreenRect() const {
  const Resolved r = Resolve();
  return r.toCanvas.Scaled(ScaleOf(GetCanvas())).Bounds(r.rect);
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  UIMatrix inverse;
  // On failure `local` keeps the value the caller gave it.
  if (!LocalToCanvas().Scaled(ScaleOf(GetCanvas())).Invert(inverse)) return false;
  local = inverse.Apply(screen);
  return true;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  return LocalToCanvas().Scaled(ScaleOf(GetCanvas())).Apply(local);
}

Canvas* RectTransform::GetCanvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace plumora
