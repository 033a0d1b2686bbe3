/*
 * Runs a frame from simulation to screen. Draw advances the simulated objects, then, if the target
 * or a picture request calls for it, has Render build a sorted DrawList and pass it through
 * SdlDraw, and last spends a little time rasterising textures ahead. Components, overlay sources
 * and simulated objects are held as plain pointers that callers add and remove, and walking_
 * guards those sets while they are iterated. The constructor publishes the instance through
 * g_active and the destructor withdraws it.
 */
#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>

#include "platform/core/engine.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer_component.h"
#include "platform/render/screen.h"
#include "platform/render/sdl_draw.h"
#include "platform/render/texture_cache.h"

namespace plumora {

namespace {
Renderer* g_active = nullptr;
constexpr std::size_t kReserved = 1024;
// Seconds of a frame the warm-up may take: a sliver of a 60 Hz frame.
constexpr double kWarmBudget = 0.002;
// Seconds of a frame for the bands of the large pictures a screen shows first (a sky).
constexpr double kBandBudget = 0.004;

// Atlas pages as large as the screen's longer side (a page holds a frame's worth of small
// pictures), between 1024 and 2048 and within what the renderer takes.
int AtlasPageSide(const SDL_RendererInfo& info, int width, int height) {
  int largest = 2048;
  if (info.max_texture_width > 0) largest = std::min(largest, info.max_texture_width);
  if (info.max_texture_height > 0) largest = std::min(largest, info.max_texture_height);
  // The screen side is rounded up to a power of two and the limit down to one; a reported limit of
  // 0 was passed over above. A 1080 x 1920 target gives 1920, so 2048; if the renderer takes at
  // most 1500, the limit becomes 1024 and so does the page.
  const int side = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max({width, height, 1024}))));
  return std::min(side, static_cast<int>(std::bit_floor(static_cast<unsigned>(largest))));
}
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderTarget> target) : target_(std::move(target)) {
  PLUMORA_ASSERT(target_ != nullptr, "Renderer needs a target: pass an SdlWindow or an OffscreenTarget.");
  PLUMORA_ASSERT(g_active == nullptr, "Only one Renderer may exist at a time; destroy the old engine first.");
  g_active = this;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target_->Sdl(), &info);
  textures_ = std::make_unique<TextureCache>(target_->Sdl(), (info.flags & SDL_RENDERER_SOFTWARE) != 0,
                                            AtlasPageSide(info, target_->Width(), target_->Height()));
  // SdlDraw keeps a reference to the cache, so the cache is made first here and destroyed second
  // in the destructor.
  draw_ = std::make_unique<SdlDraw>(target_->Sdl(), *textures_);
  renderers_.reserve(kReserved);
  simulated_.reserve(kReserved);
  Screen::SetSize(target_->Width(), target_->Height());
}

Renderer::~Renderer() {
  // Textures belong to the target's SDL renderer: they go before it does.
  draw_.reset();
  textures_.reset();
  SDL_FreeSurface(picture_);
  g_active = nullptr;
  // The screen size is global and outlasts this object, so it must not keep the size of a target
  // that is gone.
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

Renderer* Renderer::Active() { return g_active; }

const DrawStats& Renderer::LastFrameStats() const { return draw_->Stats(); }

void Renderer::AddOverlay(OverlaySource& source) {
  PLUMORA_ASSERT(!walking_, "Overlay sources cannot change while the frame is drawn.");
  overlays_.push_back(&source);
}

void Renderer::RemoveOverlay(OverlaySource& source) {
  PLUMORA_ASSERT(!walking_, "Overlay sources cannot change while the frame is drawn.");
  std::erase(overlays_, &source);
}

void Renderer::Register(RendererComponent& renderer) {
  // A push_back or erase during a walk would invalidate the loop's iterators. One flag covers all
  // three sets, so a component cannot be enabled from another's Submit or Simulate either.
  PLUMORA_ASSERT(!walking_, "Renderers cannot be enabled or disabled while the frame is drawn.");
  renderers_.push_back(&renderer);
}

void Renderer::Unregister(RendererComponent& renderer) {
  PLUMORA_ASSERT(!walking_, "Renderers cannot be enabled or disabled while the frame is drawn.");
  std::erase(renderers_, &renderer);
}

void Renderer::Register(Simulated& simulated) {
  PLUMORA_ASSERT(!walking_, "Particle systems and trails cannot be enabled or disabled while they advance.");
  simulated_.push_back(&simulated);
}

void Renderer::Unregister(Simulated& simulated) {
  PLUMORA_ASSERT(!walking_, "Particle systems and trails cannot be enabled or disabled while they advance.");
  std::erase(simulated_, &simulated);
}

void Renderer::RequestPicture() { pictureNext_ = true; }

void Renderer::RequestPictureAtFrame(std::int64_t frame) { pictureFrame_ = frame; }

bool Renderer::WantsPicture() const {
  return pictureNext_ || (Engine::HasCurrent() && Engine::Current().GetClock().FrameCount() == pictureFrame_);
}

void Renderer::Simulate() {
  // Without an engine the step is 0, yet each object is still called.
  const float seconds = Engine::HasCurrent() ? Engine::Current().GetClock().DeltaTime() : 0;
  walking_ = true;
  for (Simulated* s : simulated_) s->Simulate(seconds);
  walking_ = false;
}

void Renderer::BuildList() {
  list_.Reset(target_->Width(), target_->Height());
  walking_ = true;
  // Without a main camera the world is left out, but the overlays below are still collected.
  if (const Camera* camera = Camera::Main()) {
    const CameraView view = camera->View(list_.Width(), list_.Height());
    for (RendererComponent* r : renderers_) r->Submit(list_, view);
  }
  for (OverlaySource* source : overlays_) source->SubmitOverlay(list_);
  walking_ = false;
  list_.Sort();
}

void Renderer::Draw() {
  Simulate();
  Screen::SetSize(target_->Width(), target_->Height());
  const bool picture = WantsPicture();
  if (target_->DrawsEveryFrame() || picture) {
    // Cleared only once `picture` has taken it in. A request by frame number needs no clearing,
    // since it is compared with the clock's count.
    pictureNext_ = false;
    Render(picture);
  }
  WarmSlice();
  textures_->StepBands(kBandBudget);
}

void Renderer::WarmUp(std::vector<WarmPicture> pictures) {
  warm_ = std::move(pictures);
  warmNext_ = 0;
  // Makes the next WarmSlice, normally the one ending the current frame, return without work.
  warmWait_ = true;
}

void Renderer::WarmSlice() {
  if (warmWait_) {
    warmWait_ = false;
    return;
  }
  if (warmNext_ == warm_.size()) return;
  // A picture starts only when even the slowest so far would still end within the budget;
  // the first of a frame always does, so the list always moves on.
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  double spent = 0;
  // With a slowest time of 1.2 ms and 0.5 ms spent, 1.7 ms fits the 2 ms budget and another
  // picture starts; at 1.0 ms spent, 2.2 ms does not, and the rest wait for the next frame.
  while (warmNext_ < warm_.size() && (spent == 0 || spent + warmSlowest_ <= kWarmBudget)) {
    const WarmPicture& next = warm_[warmNext_++];
    const Uint64 before = SDL_GetPerformanceCounter();
    // Entries skipped here leave `spent` as it was, so they do not use up the frame's guaranteed
    // first picture.
    if (next.sprite == nullptr || !textures_->Warm(*next.sprite, next.rasterSize, next.exact)) continue;
    const Uint64 now = SDL_GetPerformanceCounter();
    warmSlowest_ = std::max(warmSlowest_, static_cast<double>(now - before) / frequency);
    spent = static_cast<double>(now - start) / frequency;
  }
  if (warmNext_ == warm_.size()) {
    // Both are reset together, so WarmUpLeft gives 0 and later slices return early.
    warm_.clear();
    warmNext_ = 0;
  }
}

void Renderer::BandLargePictures(bool on) { textures_->SetBanding(on); }

void Renderer::DrawPicture() {
  PLUMORA_ASSERT(!Engine::HasCurrent() || !Engine::Current().InFrame(),
                 "DrawPicture draws between frames; inside one, use RequestPicture.");
  Screen::SetSize(target_->Width(), target_->Height());
  // Simulate is not run, so particles and trails stay where the last frame left them. A pending
  // RequestPicture also stays pending.
  Render(true);
}

void Renderer::Render(bool picture) {
  BuildList();
  const Camera* camera = Camera::Main();
  draw_->BeginFrame();
  textures_->BeginFrame(Engine::HasCurrent() ? Engine::Current().GetClock().FrameCount() : drawnFrames_, picture);
  draw_->Clear(camera != nullptr ? camera->backgroundColor : Color{0, 0, 0, 1});
  draw_->Items(list_, list_.WorldItems());
  // Bloom comes between the two item passes, so the overlay is drawn over the glow and is not
  // brightened by it.
  if (camera != nullptr && camera->postProcessing) draw_->Bloom(list_, *camera->postProcessing);
  draw_->Items(list_, list_.OverlayItems());
  if (picture) KeepPicture();
  target_->Present();
  textures_->EndFrame();
  ++drawnFrames_;
}

void Renderer::KeepPicture() {
  const int w = target_->Width();
  const int h = target_->Height();
  // The surface is reused from picture to picture and replaced only when the target's size has
  // changed.
  if (picture_ == nullptr || picture_->w != w || picture_->h != h) {
    SDL_FreeSurface(picture_);
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  // Read before presenting: after a window presents, its back buffer is undefined.
  if (picture_ == nullptr ||
      SDL_RenderReadPixels(target_->Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture_->pixels, picture_->pitch) != 0) {
    Log::Error(std::string("render: cannot read the frame back: ") + SDL_GetError());
    // Dropping the surface after a failed read keeps SavePicture from writing an older or
    // half-filled picture.
    SDL_FreeSurface(picture_);
    picture_ = nullptr;
  }
}

bool Renderer::SavePicture(const std::string& path) const {
  if (picture_ == nullptr) {
    Log::Error("render: cannot write " + path + ": no picture was drawn");
    return false;
  }
  if (IMG_SavePNG(picture_, path.c_str()) != 0) {
    Log::Error("render: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace plumora
