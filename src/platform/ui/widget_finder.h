#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_geometry.h"

namespace plumora {

class GameObject;
class Graphic;

/// What a scene object carries, as scripts and the screen dump name it. An object with a
/// control and a picture is the control.
enum class WidgetKind : std::uint8_t { Text, Image, Button, Slider, Scroll, Field, Control };

/// The dump's word for a kind: "text", "image", "button", "slider", "scroll", "field",
/// "control".
std::string_view WidgetKindName(WidgetKind kind);

/// A widget that is on screen this frame.
/// @warning The object pointer is valid until objects are next destroyed (the frame's end).
struct VisibleWidget {
  GameObject* object = nullptr;
  WidgetKind kind = WidgetKind::Image;
  /// The bounds of its rectangle in screen pixels (bottom-left origin, y up).
  UIRect screenRect{};
  /// The colour it is drawn in: its own graphic's (a control without one: its target
  /// graphic's), the control's tint included.
  Color color{};
  /// A control that takes touches now: enabled and interactable (a list: with content).
  bool interactable = false;
};

/// How a touch at a widget's centre would land.
struct HitCheck {
  enum class Result : std::uint8_t {
    /// On the widget, on something inside it, or on the control it is part of.
    Reaches,
    /// On another widget lying over it (`by`).
    Covered,
    /// On nothing that takes touches: the touch would go to the game.
    Nothing,
  };
  Result result = Result::Nothing;
  const Graphic* by = nullptr;
};

/// Finds the widgets a player can see, by the names input scripts use.
///
/// A widget is a scene object under an enabled canvas that carries a text, an image or a
/// control (button, slider, text field, scrolling list). It is visible when its object is
/// active in the hierarchy, some of its rectangle lies on the screen (and inside the masks
/// around it), and it is drawn with an alpha above 0.
///
/// Its path is the names of the objects from the canvas's object down to it, joined by "/"
/// ("Canvas/Panels/gameOverPanel/GoToMainMenu"). A NAME matches a widget when it equals
/// its name or the end of its path starting at a "/" ("gameOverPanel/GoToMainMenu").
///
/// The finder keeps the widgets of its last `Refresh`; it allocates only while its list
/// grows past the largest screen seen so far.
class WidgetFinder {
 public:
  WidgetFinder();

  /// Lists the visible widgets of this moment, canvases by sort order, each tree in
  /// drawing order (parents before their children).
  void Refresh();
  const std::vector<VisibleWidget>& Visible() const { return visible_; }

  /// The visible widgets matching `name`: how many, and the first of them.
  struct Match {
    const VisibleWidget* first = nullptr;
    int count = 0;
  };
  Match Find(std::string_view name) const;

  /// True when `name` is the object's name or the end of its path at a "/".
  static bool Matches(const GameObject& object, std::string_view name);
  /// The object's path from its canvas's object down, joined by "/".
  static std::string PathOf(const GameObject& object);
  /// Where a touch at the screen pixel `point` lands for a press meant for `widget`.
  static HitCheck CheckHit(const GameObject& widget, Vec2 point);

 private:
  std::vector<VisibleWidget> visible_;
};

}  // namespace plumora
