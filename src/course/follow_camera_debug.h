#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace plumora {

/// A debugging marker that rides 4 units beyond the view's left edge: the line behind
/// which the drifting planets are put away.
class FollowCameraDebug : public Behaviour {
 protected:
  void Start() override;
  void Update() override;

 private:
  Vec3 downPoint_{};
  float xOffset_ = 0;
};

}  // namespace plumora
