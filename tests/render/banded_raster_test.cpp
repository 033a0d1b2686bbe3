#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/render/banded_raster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace plumora::test {
namespace {

// A sky's makings: a gradient over all of it, a soft glow, small stars, a stroke across
// band edges, and a viewBox that does not start at 0.
std::string SkySvg(const std::string& outerTag) {
  return outerTag +
         R"svg(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="-50" x2="0" y2="350">)svg"
         R"svg(<stop offset="0" stop-color="#12143A"/><stop offset="1" stop-color="#2E2568"/></linearGradient>)svg"
         R"svg(<radialGradient id="r" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="90">)svg"
         R"svg(<stop offset="0" stop-color="#6A3FB5" stop-opacity="0.4"/>)svg"
         R"svg(<stop offset="1" stop-color="#6A3FB5" stop-opacity="0"/>)svg"
         R"svg(</radialGradient></defs><rect x="-20" y="-50" width="480" height="400" fill="url(#g)"/>)svg"
         R"svg(<g transform="translate(150 120) scale(1 0.6)"><circle r="90" fill="url(#r)"/></g>)svg"
         R"svg(<circle cx="33.3" cy="71.7" r="1.6" fill="#FFF6D8" opacity="0.6"/>)svg"
         R"svg(<circle cx="301" cy="250.2" r="2.4" fill="#D8E4FF"/>)svg"
         R"svg(<path d="M0 0L400 300" stroke="#ffffff" stroke-width="3" opacity="0.5"/></svg>)svg";
}
const std::string kSkyTag =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="400" viewBox="-20 -50 480 400">)";

// As the texture cache rasterises a picture whole: at least w x h in the picture's shape,
// a pixel over cut off.
SDL_Surface* Whole(const Sprite& sprite, int w, int h) {
  const Vec2 picture = sprite.PixelSize();
  const float scale = std::max(static_cast<float>(w) / picture.x, static_cast<float>(h) / picture.y);
  SDL_RWops* source = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
  SDL_Surface* whole = IMG_LoadSizedSVG_RW(source, std::max(w, static_cast<int>(std::ceil(picture.x * scale))),
                                           std::max(h, static_cast<int>(std::ceil(picture.y * scale))));
  SDL_RWclose(source);
  return whole;
}

// The bands put together are the whole raster but for the smoothed edges of long thin
// outlines: the rasteriser steps along an edge from where it enters the picture, so a band
// puts such an edge a twentieth of a pixel from where the whole raster does (a few steps
// in a channel, on a few pixels in a thousand; every flat or gradient area within 1).
TEST(BandedRaster, TheBandsMakeThePictureRasterisedWhole) {
  const Sprite* sky = Sprite::FromSvg("test/bands/sky", SkySvg(kSkyTag));
  struct Case {
    int w, h, bandPixels;
  };
  for (const Case c : {Case{480, 400, 480 * 16}, Case{331, 276, 331 * 9}, Case{960, 800, 960 * 64}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    std::unique_ptr<BandedRaster> bands = BandedRaster::Start(*sky, c.w, c.h, c.bandPixels);
    ASSERT_NE(bands, nullptr);
    int steps = 1;
    while (!bands->Step()) ++steps;
    EXPECT_GT(steps, 5);
    SDL_Surface* made = bands->Take();
    SDL_Surface* whole = Whole(*sky, c.w, c.h);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(made->h, c.h);
    ASSERT_EQ(made->w, c.w);
    ASSERT_GE(whole->h, c.h);
    ASSERT_GE(whole->w, c.w);
    int most = 0;  // the largest step in a channel
    int edge = 0;  // pixels a step of more than 1 off
    for (int y = 0; y < c.h; ++y) {
      int last = -1;
      const auto* a = static_cast<const Uint8*>(made->pixels) + y * made->pitch;
      const auto* b = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch;
      for (int i = 0; i < 4 * c.w; ++i) {
        const int off = std::abs(a[i] - b[i]);
        most = std::max(most, off);
        if (off > 1 && i / 4 != last) {
          ++edge;
          last = i / 4;
        }
      }
    }
    EXPECT_LE(most, 24);
    EXPECT_LT(edge, c.w * c.h / 200);
    SDL_FreeSurface(made);
    SDL_FreeSurface(whole);
  }
}

// What a band's own outer tag could not say the same way is rasterised whole.
TEST(BandedRaster, APictureItCannotCutIsLeftWhole) {
  const Sprite* styled = Sprite::FromSvg(
      "test/bands/styled",
      SkySvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 480 400" preserveAspectRatio="none">)"));
  const Sprite* sized = Sprite::FromSvg(
      "test/bands/sized", SkySvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="960" viewBox="0 0 480 400">)"));
  const Sprite* sky = Sprite::FromSvg("test/bands/sky", SkySvg(kSkyTag));
  EXPECT_EQ(BandedRaster::Start(*styled, 480, 400, 4800), nullptr);
  EXPECT_EQ(BandedRaster::Start(*sized, 480, 400, 4800), nullptr);
  EXPECT_EQ(BandedRaster::Start(*sky, 480, 200, 4800), nullptr) << "another shape is resampled";
  EXPECT_NE(BandedRaster::Start(*sky, 331, 276, 4800), nullptr) << "a pixel over (332) is cut off";
}

// With banding on (a page), a screen's first sight of a large picture goes on drawing
// frames while it is made in bands, then draws it; a frame kept as a picture (a
// screenshot) draws it at once, and without banding (the desktop) every frame does.
TEST(LargePictureFrames, AreDrawnWithoutItUntilItsBandsAreDone) {
  Engine engine;
  Renderer& renderer = engine.AddModule<Renderer>(OffscreenTarget::Create(900, 1600, /*everyFrame=*/true));
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>(CameraDef{.backgroundColor = {0, 0, 0, 1}});
  // 10 units tall, as tall as the camera sees: 1920 x 1600 pixels.
  const Sprite* sky = Sprite::FromSvg("test/bands/frames", SkySvg(kSkyTag), {.pixelsPerUnit = 40});
  GameObject* o = engine.CreateObject("sky");
  o->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = sky});
  const TextureCache& textures = renderer.Textures();
  renderer.BandLargePictures(true);

  engine.Frame(1.0 / 60);
  EXPECT_EQ(textures.SpriteRasterCount(), 0);
  EXPECT_EQ(textures.BandsUnderWay(), 1u);
  int frames = 1;
  while (textures.BandsUnderWay() > 0 && frames < 400) {
    engine.Frame(1.0 / 60);
    ++frames;
  }
  EXPECT_EQ(textures.SpriteRasterCount(), 1);
  EXPECT_GT(frames, 2);
  renderer.RequestPicture();
  engine.Frame(1.0 / 60);
  EXPECT_EQ(textures.SpriteRasterCount(), 1) << "drawn from its bands";

  // Another large picture first seen in a kept frame is rasterised whole in that frame.
  const Sprite* other = Sprite::FromSvg("test/bands/kept", SkySvg(kSkyTag), {.pixelsPerUnit = 40});
  o->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = other});
  renderer.RequestPicture();
  engine.Frame(1.0 / 60);
  EXPECT_EQ(textures.SpriteRasterCount(), 2);
  EXPECT_EQ(textures.BandsUnderWay(), 0u);

  renderer.BandLargePictures(false);
  o->AddComponent<SpriteRenderer>(
      SpriteRendererDef{.sprite = Sprite::FromSvg("test/bands/whole", SkySvg(kSkyTag), {.pixelsPerUnit = 40})});
  engine.Frame(1.0 / 60);
  EXPECT_EQ(textures.SpriteRasterCount(), 3);
  EXPECT_EQ(textures.BandsUnderWay(), 0u);
}

}  // namespace
}  // namespace plumora::test
