/*
 * Checks that text is rasterised and uploaded no more often than its string or style requires,
 * that it shows in its colour, and that an empty string adds nothing to a draw list. The fixture
 * tests draw through a temporary overlay and compare the render and upload counters. The last test
 * needs no renderer: it compares the surface of a CachedText pixel by pixel with a line drawn
 * directly by SDL_ttf.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/render/text.h"
#include "platform/render/texture_cache.h"
#include "render_fixture.h"

namespace plumora::test {
namespace {

class TextTest : public RenderTest {
 protected:
  // Draws `text` at the screen's centre over the world.
  void DrawText(const CachedText& text, Color color) {
    struct Overlay : OverlaySource {
      const CachedText* text = nullptr;
      Color color{};
      void SubmitOverlay(DrawList& list) override {
        list.AddText({.text = text, .color = color, .corners = PlaceQuad({45, 80}, text->Size())});
      }
    } overlay;
    overlay.text = &text;
    overlay.color = color;
    // The overlay is a local that points to the caller's text, so it must be removed again before
    // this function returns.
    renderer->AddOverlay(overlay);
    DrawFrame();
    renderer->RemoveOverlay(overlay);
  }
};

TEST_F(TextTest, RasterisedOnlyWhenItsStringOrStyleChanges) {
  CachedText text;
  text.Set("Score 12", {.size = 20});
  EXPECT_EQ(text.RenderCount(), 0) << "nothing is rendered before it is needed";
  // Asking for the size is what triggers the first rendering, since the text must be rasterised to
  // be measured.
  const Vec2 size = text.Size();
  EXPECT_GT(size.x, size.y);
  EXPECT_EQ(text.RenderCount(), 1);

  struct Step {
    const char* what;
    const char* string;
    TextStyle style;
    int renders;
  };
  // The counts are running totals that start from the one rendering above, and each step builds on
  // the text the previous one left, so the order of the rows matters.
  const Step steps[] = {
      {"the same string and style", "Score 12", {.size = 20}, 1},
      {"a new string", "Score 13", {.size = 20}, 2},
      {"a new size", "Score 13", {.size = 24}, 3},
      {"a new weight", "Score 13", {.weight = FontWeight::Regular, .size = 24}, 4},
      {"set again unchanged", "Score 13", {.weight = FontWeight::Regular, .size = 24}, 4},
  };
  for (const Step& step : steps) {
    text.Set(step.string, step.style);
    // Set alone renders nothing, so without this call the counter would not move.
    text.Size();
    EXPECT_EQ(text.RenderCount(), step.renders) << step.what;
  }
}

TEST_F(TextTest, DrawnFramesUploadItAgainOnlyWhenItChanged) {
  CachedText text;
  text.Set("88", {.size = 40});
  // Three draws in different colours and alphas share one surface and one upload.
  DrawText(text, {1, 1, 1, 1});
  DrawText(text, {1, 0, 0, 1});  // a colour change is applied when drawn
  DrawText(text, {1, 0, 0, 0.5f});
  EXPECT_EQ(text.RenderCount(), 1);
  EXPECT_EQ(renderer->Textures().TextUploadCount(), 1);
  text.SetText("89");
  DrawText(text, {1, 0, 0, 1});
  EXPECT_EQ(text.RenderCount(), 2);
  EXPECT_EQ(renderer->Textures().TextUploadCount(), 2);
}

TEST_F(TextTest, TheTextShowsInItsColour) {
  CachedText text;
  text.Set("\xE2\x96\xA0\xE2\x96\xA0", {.size = 60});  // two of the font's heaviest glyphs
  DrawText(text, {0, 1, 0, 1});
  int greenPixels = 0;
  // The area scanned surrounds the text's centre at (45, 80), and the thresholds leave out edge
  // pixels that are blended with the background.
  for (int y = 60; y < 100; ++y) {
    for (int x = 20; x < 70; ++x) {
      const SDL_Color c = PixelAt(x, y);
      if (c.g > 200 && c.r < 30 && c.b < 30) ++greenPixels;
    }
  }
  EXPECT_GT(greenPixels, 50);
}

TEST_F(TextTest, AnEmptyStringIsNothing) {
  CachedText text;
  text.Set("", {});
  EXPECT_EQ(text.Size(), Vec2{});
  DrawList list;
  list.Reset(10, 10);
  // The quad has a real size, 4 x 4, so it is the empty string that keeps the item out, not an
  // empty area.
  list.AddText({.text = &text, .corners = PlaceQuad({5, 5}, {4, 4})});
  EXPECT_TRUE(list.OverlayItems().empty());
}

}  // namespace
}  // namespace plumora::test

namespace plumora::test {
namespace {

// Coverage of `surface` at (x, y).
int AlphaAt(const SDL_Surface* surface, int x, int y) {
  // Pixels are 32 bits wide with alpha in the top byte. The pitch is in bytes and may include
  // padding, hence the division by 4 rather than use of the width.
  return static_cast<int>(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] >> 24);
}

// A single line is drawn from the font's glyphs only where that draws what SDL_ttf draws for
// the whole line (here the desktop's SDL_ttf may shape with HarfBuzz and keep to whole lines):
// either way, every pixel of the line is SDL_ttf's.
TEST(TextGlyphs, ASingleLineLooksExactlyAsSdlTtfDrawsTheWholeLine) {
  // This test has no fixture, so it starts SDL_ttf itself for the fonts it opens, and closes them
  // before TTF_Quit.
  ASSERT_EQ(TTF_Init(), 0);
  struct Case {
    const char* text;
    int size;
    FontWeight weight;
  };
  const Case cases[] = {{"0", 96, FontWeight::Bold},         {"1234567890", 96, FontWeight::Bold},
                        {"47", 58, FontWeight::Bold},        {"X12", 40, FontWeight::Bold},
                        {"1,250", 36, FontWeight::Regular},  {"12 flaps", 30, FontWeight::Regular},
                        {"Best: 88", 44, FontWeight::Regular}, {"Wavy AVA Tory", 44, FontWeight::Bold}};
  for (const Case& c : cases) {
    // The file must match the weight given to CachedText below, or two different faces would be
    // compared.
    const std::string file = std::string(PLUMORA_FONT_DIR) +
                             (c.weight == FontWeight::Bold ? "/Comfortaa-Bold.ttf" : "/Comfortaa-Regular.ttf");
    TTF_Font* font = TTF_OpenFont(file.c_str(), c.size);
    ASSERT_NE(font, nullptr) << file;
    SDL_Surface* whole = TTF_RenderUTF8_Blended(font, c.text, SDL_Color{255, 255, 255, 255});
    CachedText glyphs;
    glyphs.Set(c.text, {.weight = c.weight, .size = c.size});
    EXPECT_EQ(glyphs.Size(), (Vec2{static_cast<float>(whole->w), static_cast<float>(whole->h)})) << c.text;
    int differing = 0, inked = 0;
    // A size mismatch above does not end the test, so the smaller extent of the two bounds the
    // loops and keeps both reads inside their surfaces.
    for (int y = 0; y < std::min(whole->h, static_cast<int>(glyphs.Size().y)); ++y) {
      for (int x = 0; x < std::min(whole->w, static_cast<int>(glyphs.Size().x)); ++x) {
        // Coverage lies in the alpha channel, so comparing alpha compares the shapes whatever the
        // colour.
        const int a = AlphaAt(glyphs.Surface(), x, y), b = AlphaAt(whole, x, y);
        inked += b > 0;
        differing += a != b;
      }
    }
    EXPECT_EQ(differing, 0) << c.text << ": " << differing << " of " << inked << " inked pixels differ";
    // The caller owns the surface SDL_ttf returned; the one from glyphs belongs to the CachedText
    // and is not freed here.
    SDL_FreeSurface(whole);
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace plumora::test
