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

// Scale factors rather than fractions of the reference: on a screen of the reference size,
// or of half or double it, a point goes there and back without a rounding error, so a
// recorded session replays onto the very pixels it was played on.
Vec2 Screen::FromReference(Vec2 reference) {
  const float sx = static_cast<float>(g_width) / static_cast<float>(kReferenceWidth);
  const float sy = static_cast<float>(g_height) / static_cast<float>(kReferenceHeight);
  return {reference.x * sx, static_cast<float>(g_height) - reference.y * sy};
}

Vec2 Screen::ToReference(Vec2 screen) {
  const float sx = static_cast<float>(kReferenceWidth) / static_cast<float>(g_width);
  const float sy = static_cast<float>(kReferenceHeight) / static_cast<float>(g_height);
  return {screen.x * sx, (static_cast<float>(g_height) - screen.y) * sy};
}

}  // namespace plumora
