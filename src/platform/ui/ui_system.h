#pragma once
#include <array>

#include "platform/core/handle.h"
#include "platform/core/module.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/ui/pointer.h"

namespace plumora {

class Graphic;
class Renderer;
class Transform;

/// The UI's module: at the start of each frame (after input is sampled, so add it after the
/// Input module) it hands the frame's touches to the widgets; when the renderer draws a
/// frame it puts the enabled canvases over the world.
///
/// Touches: a touch that begins goes to the topmost raycast target under it (canvases by
/// sort order, and within one, later siblings and children over earlier ones); its nearest
/// PointerHandler takes the press and, once the touch has moved far enough, its nearest
/// drag handler takes the drag. Listeners run here, before the fixed steps and Update.
///
/// The game still sees every touch through Input; widgets take touches first only where
/// the game asks `IsPointerOverBlockingUI`, which answers for the widgets marked
/// `blocksGameInput`.
/// @warning One UI system at a time (one engine at a time).
class UISystem : public EngineModule, public OverlaySource {
 public:
  /// A touch must move this share of the screen's width before it counts as a drag (about
  /// 20 pixels on a 1080-pixel-wide screen), so a tap with a shaky finger still clicks.
  static constexpr float kDragThresholdShare = 1.0f / 54.0f;

  UISystem();
  ~UISystem() override;
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  void BeginFrame() override;
  void SubmitOverlay(DrawList& list) override;

  /// True when a primary press begins or is held this frame over a widget marked
  /// `blocksGameInput` (or inside one), so the game can leave that touch to the UI.
  /// False while no UI system exists.
  static bool IsPointerOverBlockingUI();
  /// The topmost raycast target under a screen point (pixels, bottom-left origin), or
  /// nullptr.
  static Graphic* RaycastAt(Vec2 screen);

 private:
  struct Press {
    bool used = false;
    int fingerId = 0;
    Ref<PointerHandler> press;
    Ref<PointerHandler> drag;
    Vec2 pressPosition{};
    Vec2 lastPosition{};
    bool dragging = false;
  };

  void ConnectRenderer();
  void Begin(const Touch& touch);
  void Move(Press& press, const Touch& touch);
  void End(Press& press, const Touch& touch, bool canceled);
  Press* Find(int fingerId);
  PointerEvent EventFor(const Press& press, Vec2 position) const;

  std::array<Press, InputFrame::kMaxTouches> presses_{};
  Renderer* renderer_ = nullptr;
  bool pointerOverBlocking_ = false;
};

}  // namespace plumora
