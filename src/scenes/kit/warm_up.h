#pragma once
// A screen getting the pictures of the next screen a player is likely to open ready while
// it is shown, so that screen's first frame draws as fast as a second visit's.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/render/renderer.h"

namespace plumora {

class Transform;

namespace kit {

/// The pictures of a screen at the sizes it draws them on a canvas of `scale` screen pixels
/// per unit.
using WarmUpList = std::function<std::vector<WarmPicture>(float scale)>;

/// Hands its list to the renderer in the screen's second frame, with its canvas's scale:
/// the list is made then, when every object of the scene (the progress store among them)
/// exists and the screen's first frame is out, and warmed from the third frame on.
class WarmUpAhead : public Behaviour {
 public:
  WarmUpList list;

 protected:
  void Update() override;

 private:
  bool handed_ = false;
  bool first_ = true;  // the screen's first frame: nothing yet
};

/// A WarmUpAhead for `list` on `canvas` (a canvas's transform).
void AddWarmUp(Transform& canvas, WarmUpList list);

}  // namespace kit
}  // namespace plumora
