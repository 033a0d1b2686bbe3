// The bird's coin magnet: on for 3 pi real seconds after a magnet pickup, shown by two
// waves that swell in and fade round the bird. The magnet field (the bird's trigger tagged
// "Magnet") draws in the coins it touches while the magnet is on.
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "run/player_controller.h"
#include "sounds/music.h"

namespace plumora {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Real seconds the magnet lasts.
constexpr float kMagnetSeconds = 3 * kPi;
/// The waves pulse at 1.5 radians a second; the second lags the first by pi / 8.
constexpr float kPulseRate = 1.5f;
constexpr float kSecondWaveLag = kPi / 8;
/// A wave's largest scale, when it starts to shrink into the bird.
constexpr float kWaveScale = 1.5f;

void ShowWave(SpriteRenderer* wave, bool shown) {
  if (wave != nullptr) wave->SetEnabled(shown);
}

/// Scales the wave to lerp(1.5, 0, s) round the bird and gives it `alpha`.
void PoseWave(SpriteRenderer& wave, float s, float alpha) {
  Transform& t = wave.transform();
  const float scale = Lerp(kWaveScale, 0.0f, s);
  t.SetLocalScale({scale, scale, t.LocalScale().z});
  Color c = wave.color;
  c.a = alpha;
  wave.color = c;
}

}  // namespace

void PlayerController::AssimilatePowerUpOn() {
  assimilatePowerTimePassed = 0;
  assimilatePowerUp = true;
  ShowWave(wave1.Get(), true);
  if (Music* music = Music::instance.Get()) music->PlayMagnet(Position());
}

void PlayerController::AssimilatePowerUpOff() {
  assimilatePowerUp = false;
  ShowWave(wave1.Get(), false);
  ShowWave(wave2.Get(), false);
}

bool PlayerController::IsAssimilatePowerUp() const { return assimilatePowerUp; }

void PlayerController::MagnetWaves() {
  const float t = assimilatePowerTimePassed;
  if (SpriteRenderer* w = wave1.Get()) {
    const float s1 = std::sin(std::fmod(kPulseRate * t, kPi));
    PoseWave(*w, s1, Lerp(1.0f, 0.0f, s1));
  }
  if (t > kSecondWaveLag) {
    ShowWave(wave2.Get(), true);
    if (SpriteRenderer* w = wave2.Get()) {
      const float s2 = std::sin(std::fmod(kPulseRate * t - kSecondWaveLag, kPi));
      PoseWave(*w, s2, Lerp(0.0f, 1.5f, s2));
    }
  }
  // Real time, so slow motion does not stretch the magnet; paused frames never get here.
  assimilatePowerTimePassed = t + Time::UnscaledDeltaTime();
  if (assimilatePowerTimePassed > kMagnetSeconds) {
    AssimilatePowerUpOff();
    assimilatePowerTimePassed = 0;
  }
}

}  // namespace plumora
