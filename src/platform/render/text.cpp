#include "platform/render/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <utility>

#include "platform/core/assets.h"
#include "platform/core/sorted_map.h"
#include "platform/log/log.h"
#include "unicode/utf8.h"

namespace plumora {

namespace {

std::atomic<std::uint64_t> g_nextTextId{1};

// Open fonts by weight and size, kept for the program's life and closed at its end; a
// font that failed to open is remembered as nullptr so it is reported once.
// The rasters of single glyphs, once per glyph of a font at a size: a line of text is drawn
// from them (see ComposeLine), so a text that keeps changing (a score, a count-down) costs
// no font rendering and no allocation once its glyphs have been seen.
struct Glyph {
  SDL_Surface* raster = nullptr;  // white, coverage in alpha; nullptr for a glyph without ink
  int left = 0;                   // the raster's first column, from the pen
  int top = 0;                    // the raster's first row, from the line's top
  int advance = 0;
};

class FontShelf {
 public:
  FontShelf() { glyphs_.reserve(512); }
  ~FontShelf() {
    for (auto& [key, glyph] : glyphs_) SDL_FreeSurface(glyph.raster);
    for (auto& [key, font] : fonts_) {
      if (font != nullptr) TTF_CloseFont(font);
    }
    if (started_) TTF_Quit();
  }

  TTF_Font* Get(FontWeight weight, int size) {
    const auto key = std::make_pair(static_cast<int>(weight), size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!started_) {
      if (TTF_Init() != 0) {
        Log::Error(std::string("render: cannot start the font library: ") + TTF_GetError());
        return fonts_[key] = nullptr;
      }
      started_ = true;
    }
    const char* file = weight == FontWeight::Bold ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf";
    TTF_Font* font = Open(file, size);
    if (font == nullptr) Log::Error(std::string("render: cannot open font ") + file + ": " + TTF_GetError());
    return fonts_[key] = font;
  }

  /// The glyph of `codePoint` in `font` (opened by Get with `weight` and `size`). A number
  /// that changes in play (a score, a count-down) shows digits it has not shown before: the
  /// first digit asked of a font and size rasterises all ten, so later numbers find theirs.
  const Glyph& GlyphOf(TTF_Font* font, FontWeight weight, int size, char32_t codePoint) {
    const std::uint64_t key = Key(weight, size, codePoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (codePoint < U'0' || codePoint > U'9') return Make(font, key, codePoint);
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
      const std::uint64_t digitKey = Key(weight, size, digit);
      if (glyphs_.find(digitKey) == glyphs_.end()) Make(font, digitKey, digit);
    }
    return glyphs_.find(key)->second;
  }

 private:
  static std::uint64_t Key(FontWeight weight, int size, char32_t codePoint) {
    return (static_cast<std::uint64_t>(weight) << 56) | (static_cast<std::uint64_t>(size) << 32) |
           static_cast<std::uint64_t>(codePoint);
  }

  const Glyph& Make(TTF_Font* font, std::uint64_t key, char32_t codePoint) {
    // Placed as SDL_ttf places a one-glyph line: the raster starts at the ink's left edge or
    // at the pen, whichever is further left, and at the ink's top or the line's.
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &glyph.advance) == 0) {
      glyph.left = std::min(0, minX);
      glyph.top = std::min(0, TTF_FontAscent(font) - maxY);
      glyph.raster = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    }
    return glyphs_[key] = glyph;
  }

  // The font from the assets' fonts/ (an installed game, a phone's package), else from the
  // system's font directory (a developer's build).
  static TTF_Font* Open(const char* file, int size) {
    if (SDL_RWops* stream = Assets::Open(std::string("fonts/") + file)) return TTF_OpenFontRW(stream, 1, size);
    return TTF_OpenFont((std::string(PLUMORA_FONT_DIR) + "/" + file).c_str(), size);
  }

  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  SortedMap<std::uint64_t, Glyph> glyphs_;
  bool started_ = false;
};

FontShelf& Shelf() {
  static FontShelf shelf;
  return shelf;
}

TTF_Font* Font(FontWeight weight, int size) { return Shelf().Get(weight, size); }

// Calls `place(glyph, pen)` for each glyph of the line, the pen moved on by the glyphs'
// advances and the font's kerning, as SDL_ttf lays out a line.
template <typename Place>
void WalkLine(TTF_Font* font, FontWeight weight, int size, std::string_view text, Place&& place) {
  const bool kerning = TTF_GetFontKerning(font) != 0;
  int pen = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t codePoint = NextCodePoint(text, at);
    if (codePoint == 0xFEFF || codePoint == 0xFFFE) continue;  // byte-order marks, which SDL_ttf skips
    const Glyph& glyph = Shelf().GlyphOf(font, weight, size, codePoint);
    if (kerning && previous != 0) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, codePoint);
    place(glyph, pen);
    pen += glyph.advance;
    previous = codePoint;
  }
}

// One line of `text` drawn from its glyphs' rasters into `surface` (kept when it is large
// enough, so a changing text reuses it; made again a little wider otherwise), white with
// coverage in alpha, as SDL_ttf draws the whole line (overlapping glyphs' coverage OR-ed),
// in its top-left `size`. False for a line without width or a surface that cannot be made.
bool ComposeLine(TTF_Font* font, FontWeight weight, int size, std::string_view text, SDL_Surface*& surface,
                 Vec2& pixels) {
  // The line's box: from the pen's start and the line's top, out to every glyph's raster.
  int minX = 0, maxX = 0, minY = 0, maxY = TTF_FontHeight(font);
  WalkLine(font, weight, size, text, [&](const Glyph& glyph, int pen) {
    if (glyph.raster == nullptr) return;
    minX = std::min(minX, pen + glyph.left);
    maxX = std::max(maxX, pen + glyph.left + glyph.raster->w);
    minY = std::min(minY, glyph.top);
    maxY = std::max(maxY, glyph.top + glyph.raster->h);
  });
  const int w = maxX - minX, h = maxY - minY;
  if (w <= 0 || h <= 0) return false;
  if (surface == nullptr || surface->w < w || surface->h < h) {
    SDL_FreeSurface(surface);
    // Half a line's height to spare, so a number that gains a digit keeps its surface.
    const int spare = std::max(8, h / 2);
    surface = SDL_CreateRGBSurfaceWithFormat(0, (w + spare - 1) / spare * spare, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return false;
  }
  SDL_FillRect(surface, nullptr, 0x00FFFFFF);
  auto* pixels32 = static_cast<Uint8*>(surface->pixels);
  WalkLine(font, weight, size, text, [&](const Glyph& glyph, int pen) {
    if (glyph.raster == nullptr) return;
    const SDL_Surface& from = *glyph.raster;
    const int x0 = pen + glyph.left - minX, y0 = glyph.top - minY;
    for (int y = 0; y < from.h; ++y) {
      const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + y * from.pitch);
      auto* target = reinterpret_cast<Uint32*>(pixels32 + (y0 + y) * surface->pitch) + x0;
      for (int x = 0; x < from.w; ++x) target[x] |= source[x] & 0xFF000000u;
    }
  });
  pixels = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// Whether lines in `font` are drawn from its glyphs: only where that draws what SDL_ttf draws.
// A font shaped by HarfBuzz (the desktop's SDL_ttf) places glyphs at fractions of a pixel,
// which single glyphs' rasters cannot follow; there each line is laid out as a whole.
bool LinesFromGlyphs(TTF_Font* font, FontWeight weight, int size) {
  static std::map<std::pair<int, int>, bool> verdicts;
  const auto key = std::make_pair(static_cast<int>(weight), size);
  if (auto it = verdicts.find(key); it != verdicts.end()) return it->second;
  constexpr const char* kProbe = "0123456789 +-x,.:/%! Score Best AVATo";
  SDL_Surface* whole = TTF_RenderUTF8_Blended(font, kProbe, SDL_Color{255, 255, 255, 255});
  SDL_Surface* composed = nullptr;
  Vec2 pixels{};
  bool same = whole != nullptr && ComposeLine(font, weight, size, kProbe, composed, pixels) &&
              pixels == Vec2{static_cast<float>(whole->w), static_cast<float>(whole->h)};
  for (int y = 0; same && y < whole->h; ++y) {
    const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole->pixels) + y * whole->pitch);
    const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(composed->pixels) + y * composed->pitch);
    same = std::equal(a, a + whole->w, b, [](Uint32 p, Uint32 q) { return (p >> 24) == (q >> 24); });
  }
  SDL_FreeSurface(whole);
  SDL_FreeSurface(composed);
  return verdicts[key] = same;
}

}  // namespace

CachedText::CachedText() : id_(g_nextTextId++) {}

CachedText::~CachedText() { SDL_FreeSurface(surface_); }

void CachedText::Set(std::string_view text, const TextStyle& style) {
  SetText(text);
  SetStyle(style);
}

void CachedText::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);  // reuses the string's storage when it is long enough
  dirty_ = true;
}

void CachedText::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  dirty_ = true;
}

void CachedText::Rasterise() const {
  dirty_ = false;
  size_ = {};
  ++version_;
  if (text_.empty() || style_.size <= 0) return;
  TTF_Font* font = Font(style_.weight, style_.size);
  if (font == nullptr) return;
  ++renderCount_;
  // A single line is drawn from the font's glyphs into the surface it had; lines that break
  // are laid out by SDL_ttf as a whole.
  if (style_.wrapWidth <= 0 && text_.find('\n') == std::string::npos &&
      LinesFromGlyphs(font, style_.weight, style_.size)) {
    if (!ComposeLine(font, style_.weight, style_.size, text_, surface_, size_)) size_ = {};
    return;
  }
  SDL_FreeSurface(surface_);
  TTF_SetFontWrappedAlign(font, WrapAlign(style_.align));
  surface_ = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), SDL_Color{255, 255, 255, 255},
                                            static_cast<Uint32>(std::max(style_.wrapWidth, 0)));
  if (surface_ == nullptr) {
    Log::Error(std::string("render: cannot render text: ") + TTF_GetError());
    return;
  }
  size_ = {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

Vec2 CachedText::Size() const {
  if (dirty_) Rasterise();
  return size_;
}

std::uint64_t CachedText::Version() const {
  if (dirty_) Rasterise();
  return version_;
}

SDL_Surface* CachedText::Surface() const {
  if (dirty_) Rasterise();
  return size_.x > 0 ? surface_ : nullptr;
}

}  // namespace plumora
