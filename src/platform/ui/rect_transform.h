#pragma once
#include "platform/core/component.h"
#include "platform/ui/ui_geometry.h"

namespace plumora {

class Canvas;

/// Where a widget sits in its parent's rectangle, as the menus measure positions.
struct RectTransformDef {
  /// Lower-left anchor in the parent's rectangle, (0, 0) its bottom-left, (1, 1) its top-right.
  Vec2 anchorMin{0.5f, 0.5f};
  /// Upper-right anchor; equal anchors pin a point, different ones stretch with the parent.
  Vec2 anchorMax{0.5f, 0.5f};
  /// The widget's own reference point, in the same normalised terms; it turns and scales
  /// about it, and the anchored position places it.
  Vec2 pivot{0.5f, 0.5f};
  /// The pivot's offset, in canvas units, from the anchors' reference point (the point
  /// between the anchors chosen by the pivot).
  Vec2 anchoredPosition{};
  /// Size in canvas units added to the span of the anchors (the whole size when the
  /// anchors meet).
  Vec2 sizeDelta{100, 100};
};

/// The rectangle of a UI object inside its parent's rectangle. The object's Transform
/// hierarchy is the UI hierarchy; its parent's RectTransform (or, on the canvas object
/// itself, the canvas) gives the rectangle it is anchored in. Everything is worked out from
/// the fields when asked, so a parent's resize shows in its children at once.
///
/// The object's Transform adds to the placement: its local position is an extra offset in
/// canvas units (what animations slide), its rotation and scale turn and scale the widget
/// about its pivot. Position widgets through `anchoredPosition`; leave the local position
/// to animations.
///
/// Canvas units are the reference resolution's pixels; screen pixels have their origin at
/// the bottom-left corner, y up, as touches do.
class RectTransform : public Component {
 public:
  explicit RectTransform(const RectTransformDef& def = {});

  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 anchoredPosition;
  Vec2 sizeDelta;

  /// The rectangle in the widget's own space, whose origin is the pivot.
  UIRect Rect() const;
  /// Width and height in canvas units.
  Vec2 Size() const { return Rect().Size(); }
  /// Sets `sizeDelta` so that the size becomes `size` with the anchors as they are.
  void SetSizeWithCurrentAnchors(Vec2 size);

  /// The map from the widget's own space to its canvas's space.
  UIMatrix LocalToCanvas() const;
  /// The bounds of the rectangle in canvas units (its corners, turned and scaled).
  UIRect CanvasRect() const;
  /// The bounds of the rectangle in screen pixels.
  UIRect ScreenRect() const;
  /// A screen pixel in the widget's own space; false when the widget is scaled to nothing.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  /// A point of the widget's own space in screen pixels.
  Vec2 LocalToScreen(Vec2 local) const;
  /// The canvas this widget is drawn on, or nullptr.
  Canvas* GetCanvas() const;

  /// The rectangle and map of this widget given its parent's, for walks that go down a
  /// whole tree (drawing, hit tests) and so never climb back up.
  struct Resolved {
    UIRect rect{};
    UIMatrix toCanvas{};
  };
  Resolved Resolve(const UIRect& parentRect, const UIMatrix& parentToCanvas) const;
  /// The resolved rectangle of this widget, climbing its parents.
  Resolved Resolve() const;

 private:
  // The parent's rectangle in the parent's own space and its map to the canvas.
  Resolved ResolveParent() const;
};

}  // namespace plumora
