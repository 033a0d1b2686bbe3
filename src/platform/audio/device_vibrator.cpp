/*
 * Plays a fixed short pulse on the first device found that can rumble. The first Vibrate runs the
 * search, which prefers a haptic device and tries game controllers only when there is none, so at
 * most one of the two handles is set.
 */
#include "platform/audio/device_vibrator.h"

#include <SDL.h>

namespace plumora {

namespace {
// A short, firm pulse: felt on a combo without blurring into the next one.
constexpr Uint32 kPulseMs = 60;
constexpr float kStrength = 0.6f;
constexpr Uint32 kInitFlags = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;
}  // namespace

DeviceVibrator::~DeviceVibrator() {
  // Devices are closed before the subsystems they belong to shut down.
  if (haptic_ != nullptr) SDL_HapticClose(haptic_);
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (subsystemsUp_) SDL_QuitSubSystem(kInitFlags);
}

void DeviceVibrator::Find() {
  // Set before anything can fail, so a search that finds nothing is not repeated on later calls.
  searched_ = true;
  if (SDL_InitSubSystem(kInitFlags) != 0) return;
  subsystemsUp_ = true;
  for (int i = 0; i < SDL_NumHaptics() && haptic_ == nullptr; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic == nullptr) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      haptic_ = haptic;
    } else {
      SDL_HapticClose(haptic);
    }
  }
  if (haptic_ != nullptr) return;
  for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
    if (SDL_IsGameController(i) == SDL_FALSE) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (controller == nullptr) continue;
    if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
      controller_ = controller;
    } else {
      SDL_GameControllerClose(controller);
    }
  }
}

bool DeviceVibrator::Vibrate() {
  if (!searched_) Find();
  if (haptic_ != nullptr) return SDL_HapticRumblePlay(haptic_, kStrength, kPulseMs) == 0;
  if (controller_ != nullptr) {
    // The controller takes 16-bit strengths where the haptic call takes 0 to 1: 0.6 becomes 39321
    // of 65535, for both motors.
    const auto strength = static_cast<Uint16>(kStrength * 0xFFFF);
    return SDL_GameControllerRumble(controller_, strength, strength, kPulseMs) == 0;
  }
  return false;
}

}  // namespace plumora
