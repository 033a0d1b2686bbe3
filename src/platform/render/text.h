#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/math.h"

struct SDL_Surface;

namespace plumora {

/// The two cuts of the game's font (Comfortaa).
enum class FontWeight : unsigned char { Regular, Bold };

/// How the lines of a multi-line text sit against each other.
enum class TextAlign : unsigned char { Left, Center, Right };

/// What a text looks like, apart from its colour (colour is applied when it is drawn, so
/// fading or tinting a text never rasterises it again).
struct TextStyle {
  FontWeight weight = FontWeight::Bold;
  /// Font size in screen pixels (the em height).
  int size = 48;
  TextAlign align = TextAlign::Center;
  /// Lines longer than this many pixels wrap at spaces; 0 breaks lines only at '\n'.
  int wrapWidth = 0;

  constexpr bool operator==(const TextStyle&) const = default;
};

/// A string rasterised once and kept: it is rendered again only when its string or style
/// changes, and only when it is next measured or drawn. In the steady state (the same text
/// every frame) setting and drawing it allocates nothing; a single line is drawn from the
/// font's cached glyphs into the surface it had, so a new string (the next score) allocates
/// nothing either once its glyphs have been seen. Submit it with `DrawList::AddText`.
/// @warning Keep the object alive until the frame that drew it has ended.
class CachedText {
 public:
  CachedText();
  ~CachedText();
  CachedText(const CachedText&) = delete;
  CachedText& operator=(const CachedText&) = delete;

  /// Sets the string and style; an unchanged value changes nothing.
  void Set(std::string_view text, const TextStyle& style);
  void SetText(std::string_view text);
  void SetStyle(const TextStyle& style);
  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }

  /// Size of the rendered text in pixels, (0, 0) for an empty string.
  Vec2 Size() const;
  /// Times the text has been rasterised so far.
  int RenderCount() const { return renderCount_; }

  /// A number unique to this text, for texture caches.
  std::uint64_t Id() const { return id_; }
  /// Changes whenever the raster changes.
  std::uint64_t Version() const;
  /// The white raster, the text in its top-left `Size()` pixels and clear beyond (nullptr for
  /// an empty string or a font that failed to load).
  SDL_Surface* Surface() const;

 private:
  void Rasterise() const;

  std::uint64_t id_;
  std::string text_;
  TextStyle style_{};
  mutable SDL_Surface* surface_ = nullptr;  // kept while the text is empty, for its next string
  mutable Vec2 size_{};
  mutable std::uint64_t version_ = 0;
  mutable bool dirty_ = false;
  mutable int renderCount_ = 0;
};

}  // namespace plumora
