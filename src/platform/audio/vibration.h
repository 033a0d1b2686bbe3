#pragma once

namespace plumora {

/// The device's vibration, for the game's "vibrate" setting to allow or not.
class Vibration {
 public:
  /// One short vibration, through the audio module's backend: the phone's vibrator or a
  /// controller's rumble where there is one, a recorded event in headless runs. Without an
  /// audio module, or a device that can vibrate, nothing happens.
  static void Vibrate();
};

}  // namespace plumora
