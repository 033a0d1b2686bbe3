#pragma once
#include <span>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/post_processing.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plumora {

class TextureCache;

/// Draws sorted DrawList items through one SDL renderer, and the bloom over them.
class SdlDraw {
 public:
  SdlDraw(SDL_Renderer* renderer, TextureCache& textures);
  ~SdlDraw();
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  /// Fills the frame with `color`.
  void Clear(Color color);
  /// Draws `items` of `list` in order; `bloomOnly` keeps only the bright ones.
  void Items(const DrawList& list, std::span<const DrawItem> items, bool bloomOnly = false);
  /// Draws the list's bright world items into a small picture and adds it over the frame.
  void Bloom(const DrawList& list, const PostProcessingProfile& profile);

 private:
  bool EnsureBloomTarget(int width, int height, int downscale);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  SDL_Texture* bloom_ = nullptr;
  int bloomWidth_ = 0;
  int bloomHeight_ = 0;
  bool bloomFailed_ = false;
};

}  // namespace plumora
