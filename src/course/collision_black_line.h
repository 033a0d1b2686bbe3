#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// A solid black bar that ends the run when the bird touches it: the bars above and below
/// a colour line's gap, and any other plain killing bar. Touching one after the run is over
/// does nothing.
class CollisionBlackLine : public Behaviour {
 protected:
  void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace plumora
