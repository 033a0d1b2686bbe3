#include "platform/render/screen.h"

#include "platform/log/assert.h"

namespace plumora {

namespace {
int g_width = Screen::kReferenceWidth;
int g_height = Screen::kReferenceHeight;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int width, int height) {
  PLUMORA_ASSERT(width > 0 && height > 0, "Screen::SetSize takes a drawable size of at least one pixel.");
  g_width = width;
  g_height = height;
}

// In double precision and by scale factors rather than fractions of the reference: on a
// screen of the reference size, or half or double it, a pixel goes there and back without
// a rounding error, so a recorded session replays onto the very pixels it was played on.
Vec2 Screen::FromReference(ReferencePoint reference) {
  const double sx = static_cast<double>(g_width) / kReferenceWidth;
  const double sy = static_cast<double>(g_height) / kReferenceHeight;
  return {static_cast<float>(reference.x * sx), static_cast<float>(g_height - reference.y * sy)};
}

ReferencePoint Screen::ToReference(Vec2 screen) {
  const double sx = static_cast<double>(kReferenceWidth) / g_width;
  const double sy = static_cast<double>(kReferenceHeight) / g_height;
  return {static_cast<double>(screen.x) * sx, (g_height - static_cast<double>(screen.y)) * sy};
}

}  // namespace plumora
