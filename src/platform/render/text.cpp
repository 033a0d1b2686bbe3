#include "platform/render/text.h"

#include <SDL_ttf.h>

#include <atomic>
#include <map>
#include <utility>

#include "platform/core/assets.h"
#include "platform/log/log.h"

namespace plumora {

namespace {

std::atomic<std::uint64_t> g_nextTextId{1};

// Open fonts by weight and size, kept for the program's life and closed at its end; a
// font that failed to open is remembered as nullptr so it is reported once.
class FontShelf {
 public:
  ~FontShelf() {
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

 private:
  // The font from the assets' fonts/ (an installed game, a phone's package), else from the
  // system's font directory (a developer's build).
  static TTF_Font* Open(const char* file, int size) {
    if (SDL_RWops* stream = Assets::Open(std::string("fonts/") + file)) return TTF_OpenFontRW(stream, 1, size);
    return TTF_OpenFont((std::string(PLUMORA_FONT_DIR) + "/" + file).c_str(), size);
  }

  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  bool started_ = false;
};

TTF_Font* Font(FontWeight weight, int size) {
  static FontShelf shelf;
  return shelf.Get(weight, size);
}

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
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
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  ++version_;
  if (text_.empty() || style_.size <= 0) return;
  TTF_Font* font = Font(style_.weight, style_.size);
  if (font == nullptr) return;
  TTF_SetFontWrappedAlign(font, WrapAlign(style_.align));
  surface_ = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), SDL_Color{255, 255, 255, 255},
                                            static_cast<Uint32>(std::max(style_.wrapWidth, 0)));
  if (surface_ == nullptr) Log::Error(std::string("render: cannot render text: ") + TTF_GetError());
  ++renderCount_;
}

Vec2 CachedText::Size() const {
  SDL_Surface* s = Surface();
  return s == nullptr ? Vec2{} : Vec2{static_cast<float>(s->w), static_cast<float>(s->h)};
}

std::uint64_t CachedText::Version() const {
  if (dirty_) Rasterise();
  return version_;
}

SDL_Surface* CachedText::Surface() const {
  if (dirty_) Rasterise();
  return surface_;
}

}  // namespace plumora
