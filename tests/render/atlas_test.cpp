#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sdl_draw.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_atlas.h"
#include "platform/render/texture_cache.h"
#include "render_fixture.h"

namespace plumora::test {
namespace {

// A square of one colour, one world unit wide.
const Sprite* Square(const std::string& name, const char* color) {
  return Sprite::FromSvg("test/" + name,
                         std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)") +
                             R"(<rect x="0" y="0" width="16" height="16" fill=")" + color + R"("/></svg>)",
                         {.pixelsPerUnit = 16});
}

class AtlasDrawing : public RenderTest {
 protected:
  AtlasDrawing() : RenderTest(200, 200) {}
};

TEST_F(AtlasDrawing, SpritesOfAFrameComeFromOnePageInOneDraw) {
  struct Placed {
    const char* color;
    int r, g, b;
    Vec2 at;
  };
  const Placed squares[] = {{"#ff0000", 255, 0, 0, {-2.5f, 2.5f}}, {"#00ff00", 0, 255, 0, {2.5f, 2.5f}},
                            {"#0000ff", 0, 0, 255, {-2.5f, -2.5f}}, {"#ffff00", 255, 255, 0, {2.5f, -2.5f}},
                            {"#ff00ff", 255, 0, 255, {0, 0}}};
  for (const Placed& p : squares) {
    GameObject* o = engine.CreateObject(p.color);
    o->transform().SetPosition({p.at.x, p.at.y, 0});
    o->transform().SetLocalScale({1.5f, 1.5f, 1});
    o->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Square(std::string("atlas_") + p.color, p.color)});
  }
  DrawFrame();
  const DrawStats& drawn = renderer->LastFrameStats();
  EXPECT_EQ(drawn.sprites, 5);
  EXPECT_EQ(drawn.drawCalls, 1);
  EXPECT_EQ(drawn.textureSwitches, 1);
  EXPECT_EQ(renderer->Textures().AtlasPages(), 1);
  // Each square, 30 pixels wide, shows its own part of the page (20 pixels per unit here).
  for (const Placed& p : squares) {
    const int x = 100 + static_cast<int>(p.at.x * 20);
    const int y = 100 + static_cast<int>(p.at.y * 20);
    EXPECT_TRUE(PixelIs(PixelAt(x, y), p.r, p.g, p.b, 0)) << p.color;
    EXPECT_TRUE(PixelIs(PixelAt(x + 14, y + 14), p.r, p.g, p.b, 0)) << p.color << " at its corner";
    EXPECT_TRUE(PixelIs(PixelAt(x + 16, y + 16), 0, 0, 0, 0)) << p.color << " past its corner";
  }
}

// Growing, a picture is drawn from its size steps; it gets a raster of its exact size once it
// holds still. A frame drawn after none (a screenshot) has exact sizes at once.
TEST_F(AtlasDrawing, AGrowingPictureIsNotRasterisedAtEverySize) {
  GameObject* o = engine.CreateObject("grower");
  o->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Square("grower", "#ffffff")});
  DrawFrame();
  const int first = renderer->Textures().SpriteRasterCount();
  EXPECT_EQ(first, 1) << "a lone frame gets its exact size";
  for (int frame = 1; frame <= 30; ++frame) {
    const float scale = 1 + static_cast<float>(frame) / 15;  // to three times as large
    o->transform().SetLocalScale({scale, scale, 1});
    DrawFrame();
  }
  const int grown = renderer->Textures().SpriteRasterCount() - first;
  EXPECT_GT(grown, 0);
  EXPECT_LE(grown, 8) << "a handful of size steps, not one raster for each of the 30 sizes";
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(renderer->Textures().SpriteRasterCount(), first + grown + 1) << "held still, it gets its exact size";
  EXPECT_TRUE(PixelIs(PixelAt(100 + 29, 100), 255, 255, 255, 0)) << "drawn at its size, its edge is sharp";
}

// A picture that appears among frames drawn one after another (a screen opened in a window)
// has no raster to stand in for it: it is rasterised once, at its exact size, at once.
TEST_F(AtlasDrawing, ANewPictureAmongDrawnFramesIsRasterisedOnce) {
  DrawFrame();
  GameObject* o = engine.CreateObject("newcomer");
  o->transform().SetLocalScale({1.5f, 1.5f, 1});
  o->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Square("newcomer", "#ffffff")});
  for (int frame = 0; frame < 3; ++frame) DrawFrame();
  EXPECT_EQ(renderer->Textures().SpriteRasterCount(), 1);
  EXPECT_TRUE(PixelIs(PixelAt(100 + 14, 100), 255, 255, 255, 0));
  EXPECT_TRUE(PixelIs(PixelAt(100 + 16, 100), 0, 0, 0, 0)) << "drawn at its exact size, its edge is sharp";
}

// A software renderer on a plain picture: the atlas's pages are real textures.
class AtlasPages : public ::testing::Test {
 protected:
  AtlasPages() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
  }
  ~AtlasPages() override {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* Raster(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    rasters.push_back(s);
    return s;
  }
  void TearDown() override {
    for (SDL_Surface* s : rasters) SDL_FreeSurface(s);
  }

  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::vector<SDL_Surface*> rasters;
};

bool Overlap(const TexturePart& a, const TexturePart& b) {
  return a.page == b.page && a.x < b.x + b.w + 1 && b.x < a.x + a.w + 1 && a.y < b.y + b.h + 1 && b.y < a.y + a.h + 1;
}

TEST_F(AtlasPages, PackApartAndEmptyThePageUsedLongestAgoWhenFull) {
  TextureAtlas atlas(sdl, 256, 2);
  EXPECT_FALSE(atlas.Place(Raster(129, 10), 0)) << "more than half a page keeps a texture of its own";
  std::vector<TexturePart> parts;
  for (int frame = 0; frame < 8; ++frame) {  // four a page, with their clear borders
    auto part = atlas.Place(Raster(100, 100), frame);
    ASSERT_TRUE(part) << frame;
    EXPECT_TRUE(IsOpaque(rasters.back()));
    for (const TexturePart& other : parts) EXPECT_FALSE(Overlap(*part, other)) << "apart, a clear pixel between";
    parts.push_back(*part);
  }
  EXPECT_EQ(atlas.Pages(), 2);
  for (const TexturePart& part : parts) {
    if (part.page == 1) atlas.Touch(part, 9);
  }
  auto more = atlas.Place(Raster(100, 100), 10);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->page, 0) << "the page drawn from longest ago is emptied";
  for (const TexturePart& part : parts) EXPECT_EQ(atlas.Holds(part), part.page == 1);
  EXPECT_TRUE(atlas.Holds(*more));
  atlas.Touch(*more, 10);
  atlas.Touch(parts.back(), 10);  // page 1
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(atlas.Place(Raster(100, 100), 10));
  EXPECT_FALSE(atlas.Place(Raster(100, 100), 10)) << "both pages are in use this frame: none is emptied";
}

// Pictures drawn again are copied onto the current page and leave copies behind: a full
// atlas empties the page of left-behind copies before the one drawn from longest ago, whose
// pictures (a kind of ring that comes round now and then) are still wanted there.
TEST_F(AtlasPages, AFullAtlasEmptiesThePageOfLeftBehindCopiesFirst) {
  TextureAtlas atlas(sdl, 256, 3);
  auto rare = atlas.Place(Raster(100, 100), 0);
  ASSERT_TRUE(rare);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(atlas.Place(Raster(100, 100), 0));  // page 0 is full
  std::vector<TexturePart> drawn;
  for (int i = 0; i < 4; ++i) drawn.push_back(*atlas.Place(Raster(100, 100), 1));
  ASSERT_EQ(drawn.front().page, 1);
  atlas.Touch(drawn.front(), 2);
  auto next = atlas.Place(Raster(100, 100), 3);
  ASSERT_TRUE(next);
  ASSERT_EQ(next->page, 2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(atlas.Move(drawn[static_cast<std::size_t>(i)], 3)) << i;
  auto more = atlas.Place(Raster(100, 100), 4);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->page, 1) << "the page left with one picture still wanted is emptied";
  EXPECT_TRUE(atlas.Holds(*rare));
  EXPECT_FALSE(atlas.Holds(drawn.back()));
}

// A picture still drawn from an older page is copied onto the current one, pixel for pixel.
TEST_F(AtlasPages, MoveCopiesAPartOntoTheCurrentPage) {
  TextureAtlas atlas(sdl, 128, 2);
  SDL_Surface* picture = Raster(30, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] = 0xFF000000u | Uint32(x * 8) << 16 | Uint32(y * 12);
    }
  }
  auto old = atlas.Place(picture, 0);
  ASSERT_TRUE(old);
  EXPECT_FALSE(atlas.Move(*old, 0)) << "on the current page already";
  for (int i = 0; i < 8; ++i) {  // until the first page is full and a second one is current
    auto filler = atlas.Place(Raster(60, 60), 0);
    ASSERT_TRUE(filler);
    if (filler->page != old->page) break;
  }
  auto moved = atlas.Move(*old, 1);
  ASSERT_TRUE(moved);
  EXPECT_NE(moved->page, old->page);
  const SDL_Rect from{moved->x, moved->y, moved->w, moved->h};
  const SDL_Rect to{0, 0, moved->w, moved->h};
  SDL_SetTextureBlendMode(moved->texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl, moved->texture, &from, &to);
  SDL_RenderFlush(sdl);
  int differ = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      differ += static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] !=
                static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x];
    }
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace plumora::test
