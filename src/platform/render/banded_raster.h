#pragma once
#include <memory>
#include <string>

struct SDL_Surface;

namespace plumora {

class Sprite;

/// A large picture (a sky that covers the screen) rasterised a band of rows at a time, so
/// the frames that wait for it go on at their pace instead of stalling for the whole: each
/// band is the picture's own SVG looking at those rows only, and the bands put together
/// are the picture rasterised whole.
class BandedRaster {
 public:
  /// Starts `sprite` at `w` x `h` pixels in bands of about `bandPixels` pixels; nullptr when
  /// the picture cannot be cut into bands (its SVG's outer tag holds more than a size and a
  /// viewBox, or its shape asks for resampling): such a picture is rasterised whole.
  static std::unique_ptr<BandedRaster> Start(const Sprite& sprite, int w, int h, int bandPixels);
  ~BandedRaster();
  BandedRaster(const BandedRaster&) = delete;
  BandedRaster& operator=(const BandedRaster&) = delete;

  /// Rasterises the next band; true once every band is done (or one failed).
  bool Step();
  /// The picture, w x h in RGBA, owned by the caller from now on; nullptr when a band
  /// could not be rasterised.
  /// @warning Once, after Step returned true.
  SDL_Surface* Take();
  const Sprite& Picture() const { return *sprite_; }

 private:
  BandedRaster() = default;

  const Sprite* sprite_ = nullptr;
  std::string body_;     // the SVG after its outer tag
  float minX_ = 0, minY_ = 0, width_ = 0;
  float scale_ = 1;      // raster pixels per picture unit
  int w_ = 0, h_ = 0;
  int rasterWidth_ = 0;  // what the rasteriser makes across, a pixel over `w` at most
  int rows_ = 0;         // rows per band
  int next_ = 0;         // the next band's first row
  SDL_Surface* whole_ = nullptr;
  bool failed_ = false;
};

}  // namespace plumora
