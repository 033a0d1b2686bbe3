#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace plumora::test {

/// A 16 x 16 white square, one world unit wide: tints show as they are.
inline const Sprite* WhiteSquare() {
  return Sprite::FromSvg("test/white_square",
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
                         R"(<rect x="0" y="0" width="16" height="16" fill="#ffffff"/></svg>)",
                         {.pixelsPerUnit = 16});
}

/// An engine drawing into a small off-screen picture through a main camera at the origin
/// (half-height 5, so 10 pixels per world unit on the 90 x 160 default).
class RenderTest : public ::testing::Test {
 protected:
  explicit RenderTest(int width = 90, int height = 160)
      : renderer(&engine.AddModule<Renderer>(OffscreenTarget::Create(width, height))) {
    camera = engine.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>(CameraDef{.backgroundColor = {0, 0, 0, 1}});
  }

  /// Runs one frame that draws and keeps its picture.
  void DrawFrame() {
    renderer->RequestPicture();
    engine.Frame(1.0 / 60.0);
  }

  /// The kept picture's colour at pixel (x, y) from the bottom-left, channels 0..255.
  SDL_Color PixelAt(int x, int y) const {
    SDL_Surface* picture = renderer->Picture();
    EXPECT_NE(picture, nullptr);
    if (picture == nullptr) return {};
    const int row = picture->h - 1 - y;
    const auto* pixels = static_cast<const Uint32*>(picture->pixels);
    const Uint32 value = pixels[row * (picture->pitch / 4) + x];
    SDL_Color c{};
    SDL_GetRGBA(value, picture->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  Engine engine;
  Renderer* renderer;
  GameObject* camera;
};

/// Whether `actual` is within `tolerance` of (r, g, b) on each channel.
inline ::testing::AssertionResult PixelIs(SDL_Color actual, int r, int g, int b, int tolerance = 3) {
  auto near = [&](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
  if (near(actual.r, r) && near(actual.g, g) && near(actual.b, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
                                       << "), expected (" << r << ", " << g << ", " << b << ")";
}

}  // namespace plumora::test
