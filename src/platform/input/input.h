#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/math.h"
#include "platform/core/module.h"

namespace plumora {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse acting as one) during the current frame. Positions are in
/// screen pixels with the origin at the bottom-left corner, y up.
struct Touch {
  int fingerId = 0;
  Vec2 position{};
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
};

/// The keys the game and its scripts read: the controls, the keys that edit text, the
/// letters and the digits.
enum class Key : std::uint8_t {
  Space, Escape, Back, Return, Backspace, Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Count
};

/// Number of keys in `Key`, and a key's slot in per-key tables.
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
constexpr std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key); }

/// Everything input says about one frame. Fixed size: sampling never allocates.
struct InputFrame {
  static constexpr int kMaxTouches = 10;
  std::array<Touch, kMaxTouches> touches{};
  int touchCount = 0;
  /// A primary press (a tap, or the left mouse button) began this frame.
  bool primaryPressBegan = false;
  /// The primary press is held this frame.
  bool primaryHeld = false;
  /// Where the primary press is (the newest finger down), or where the last one was, in
  /// screen pixels (bottom-left origin).
  Vec2 primaryPosition{};
  /// The key went down this frame.
  std::array<bool, kKeyCount> keyDown{};
  /// The key is held this frame.
  std::array<bool, kKeyCount> keyHeld{};
};

/// Where a frame's input comes from: the live devices or a script.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Fills `frame` with this frame's input (called once, at the frame's start).
  virtual void Sample(InputFrame& frame) = 0;
};

/// The input module: samples its source at the start of each frame; behaviours read the
/// frame through the static queries, which read nothing while no input module exists.
/// Add it first, so that the frame is sampled before any other module's BeginFrame.
/// @warning One input module at a time (one engine at a time).
class Input : public EngineModule {
 public:
  explicit Input(std::unique_ptr<InputSource> source);
  ~Input() override;

  void BeginFrame() override;
  /// The source this module samples (a ScriptedInput in tests and the autopilot).
  InputSource& Source() { return *source_; }

  /// Fingers on the screen this frame, including those lifted this frame.
  static int TouchCount();
  /// The touch at `index` (0 .. TouchCount() - 1).
  static const Touch& GetTouch(int index);
  /// A primary press (a tap, or the left mouse button) began this frame.
  static bool PrimaryPressBegan();
  /// A primary press is held this frame.
  static bool PrimaryHeld();
  /// Where the primary press is (or last was), in screen pixels from the bottom-left.
  static Vec2 PrimaryPosition();
  /// The key went down this frame.
  static bool GetKeyDown(Key key);
  /// The key is held this frame.
  static bool GetKey(Key key);
  /// This frame's whole input.
  static const InputFrame& Frame();

 private:
  std::unique_ptr<InputSource> source_;
  InputFrame frame_{};
};

}  // namespace plumora
