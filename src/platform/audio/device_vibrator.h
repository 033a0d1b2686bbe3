#pragma once

struct _SDL_Haptic;
struct _SDL_GameController;

namespace plumora {

/// The device's vibration: a phone's vibrator (SDL's haptic device) or, on a desktop, the
/// rumble of a game controller. It looks for one on first use; without any, vibrating does
/// nothing.
class DeviceVibrator {
 public:
  DeviceVibrator() = default;
  ~DeviceVibrator();
  DeviceVibrator(const DeviceVibrator&) = delete;
  DeviceVibrator& operator=(const DeviceVibrator&) = delete;

  /// One short buzz; false when no device can vibrate.
  bool Vibrate();

 private:
  void Find();

  _SDL_Haptic* haptic_ = nullptr;
  _SDL_GameController* controller_ = nullptr;
  bool searched_ = false;
  bool subsystemsUp_ = false;
};

}  // namespace plumora
