/*
 * Builds colours from hue, saturation and value, either given or drawn from ranges.
 */
#include "course/random_color.h"

#include <cmath>

#include "platform/random/random.h"

namespace plumora {

Color ColorFromHSV(float h, float s, float v) {
  // Hue 0.12 gives 0.72, so sector 0 with f = 0.72. With s = 0.5 and v = 0.6 the result is (0.6,
  // 0.516, 0.3). Hue 1 wraps to 0.
  const float sector = std::fmod(h, 1.0f) * 6.0f;
  const int i = static_cast<int>(sector) % 6;
  const float f = sector - std::floor(sector);
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

Color RandomColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                     float valueMax) {
  // Separate statements fix the draw order, which C++ leaves open for function arguments.
  const float h = Random::Range(hueMin, hueMax);
  const float s = Random::Range(saturationMin, saturationMax);
  const float v = Random::Range(valueMin, valueMax);
  return ColorFromHSV(h, s, v);
}

Color RandomPlanetColor() { return RandomColorHSV(0.0f, 0.12f, 0.5f, 0.7f, 0.5f, 0.7f); }

}  // namespace plumora
