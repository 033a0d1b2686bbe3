/*
 * Draws a colour index on either side of the current one: from LightBlue, Pink has a chance of
 * 0.5, Purple and Yellow 0.25 each.
 */
#include "common/color_draws.h"

#include "platform/random/random.h"

namespace plumora {

Colors DrawNextColor(Colors current) {
  const int c = static_cast<int>(current);
  if (current == Colors::Yellow) return Colors{Random::Range(0, 3)};
  if (current == Colors::Pink) return Colors{Random::Range(1, 4)};
  const float coin = Random::Range(0.0f, 1.0f);
  const int below = Random::Range(0, c);
  const int above = Random::Range(c + 1, kColorCount);
  return Colors{coin < 0.5f ? below : above};
}

}  // namespace plumora
