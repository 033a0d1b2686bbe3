#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_target.h"

struct SDL_Surface;

namespace plumora {

class RendererComponent;
class SdlDraw;
struct DrawStats;
class Simulated;
class Sprite;
class TextureCache;

/// A picture a screen is about to show, at the size its draw will ask for (see
/// `DrawItem::rasterSize` and `exactRaster`).
struct WarmPicture {
  const Sprite* sprite = nullptr;
  /// Pixels the whole picture covers when drawn.
  Vec2 rasterSize{};
  /// Drawn as an upright quad of that size (an image), not as pieces or a mesh.
  bool exact = true;
};

/// The drawing module. Each drawn frame it clears to the main camera's background, puts
/// the enabled renderers of active objects into the frame's DrawList through the main
/// camera, asks the overlay sources (the UI) for their items, sorts, draws through the
/// target's SDL renderer, adds the bloom, and presents. Before that, every frame, drawn or
/// not, it advances particle systems and trails by the scaled frame time.
/// Renderers register themselves when enabled; nothing searches the scene per frame.
/// @warning One Renderer at a time (one engine at a time).
class Renderer : public EngineModule {
 public:
  explicit Renderer(std::unique_ptr<RenderTarget> target);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// The running renderer, or nullptr when the engine has none (logic-only tests).
  static Renderer* Active();

  void Draw() override;

  /// Draws the next frame even on an off-screen target, and keeps its picture.
  void RequestPicture();
  /// Draws frame `frame` (the clock's frame count) even off-screen, and keeps its picture.
  void RequestPictureAtFrame(std::int64_t frame);
  /// Draws the scene as it stands now, between frames, and keeps its picture (a window
  /// closing, a share sheet).
  void DrawPicture();
  /// Writes the last kept picture as a PNG; false after one error line.
  bool SavePicture(const std::string& path) const;
  /// The last kept picture (ARGB8888), or nullptr before one was drawn.
  SDL_Surface* Picture() const { return picture_; }
  /// Frames actually drawn so far.
  std::int64_t DrawnFrames() const { return drawnFrames_; }
  /// The list of the last drawn frame, sorted in drawing order.
  const DrawList& LastDrawList() const { return list_; }
  /// What the last drawn frame asked of SDL (draw calls, texture switches, sprites).
  const DrawStats& LastFrameStats() const;
  RenderTarget& Target() { return *target_; }
  /// The textures of this renderer's target (for tests and measurements).
  const TextureCache& Textures() const { return *textures_; }

  /// Rasterises `pictures` ahead while frames go by, so the screen that shows them draws its
  /// first frame without rasterising: a slice of about 2 ms in each frame, starting with the
  /// frame after this one (so the calling screen's own first frame is not held up), each
  /// picture once. Replaces a list not finished yet.
  void WarmUp(std::vector<WarmPicture> pictures);
  /// Pictures of the warm-up list not rasterised yet.
  std::size_t WarmUpLeft() const { return warm_.size() - warmNext_; }

  /// Large pictures a screen shows first (a sky) come in over the next frames, a band of
  /// rows a frame, instead of holding up the frame that first shows them: for a slow
  /// rasteriser (a page's). Frames kept as pictures still draw them at once.
  void BandLargePictures(bool on);

  /// Adds a source of overlay items, asked in the order sources were added.
  void AddOverlay(OverlaySource& source);
  void RemoveOverlay(OverlaySource& source);

  /// For renderer components: the set drawn each frame, in the order they were enabled.
  void Register(RendererComponent& renderer);
  void Unregister(RendererComponent& renderer);
  /// For particle systems and trails: the set advanced each frame.
  void Register(Simulated& simulated);
  void Unregister(Simulated& simulated);

 private:
  bool WantsPicture() const;
  void Simulate();
  void BuildList();
  void Render(bool picture);
  void KeepPicture();
  /// Rasterises the next pictures of the warm-up list, within the frame's budget.
  void WarmSlice();

  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SdlDraw> draw_;
  DrawList list_;
  std::vector<RendererComponent*> renderers_;
  std::vector<Simulated*> simulated_;
  std::vector<OverlaySource*> overlays_;
  SDL_Surface* picture_ = nullptr;
  std::int64_t pictureFrame_ = -1;
  bool pictureNext_ = false;
  std::int64_t drawnFrames_ = 0;
  std::vector<WarmPicture> warm_;
  std::size_t warmNext_ = 0;
  bool warmWait_ = false;     // the list was given in this frame: start in the next
  double warmSlowest_ = 0;    // seconds the slowest picture warmed so far took
  bool walking_ = false;  // the sets are being walked: no changes
};

}  // namespace plumora
