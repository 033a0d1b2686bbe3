#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Image;

/// A burst of sparks drawn by the interface itself, so that it shows over a dialog (world
/// particles draw under every canvas): its images fly out from the centre of its object,
/// swell and shrink again, on real time, so a paused game still sees them. They are hidden
/// between bursts.
class UISparkBurst : public Behaviour {
 public:
  /// The sparks, spread evenly round the circle in their order.
  std::vector<Ref<Image>> sparks;
  /// How far the sparks fly, in canvas units, and for how long.
  float reach = 220;
  float seconds = 0.7f;

  /// Starts a burst from the beginning (one already flying starts again).
  void Play();
  bool IsPlaying() const { return playing_; }

 protected:
  void Update() override;

 private:
  void Show(float t);

  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace plumora
