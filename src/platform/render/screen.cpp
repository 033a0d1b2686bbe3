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

}  // namespace plumora
