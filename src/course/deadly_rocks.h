#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// A rock with a trigger collider that ends the run when the bird touches it, and
/// crumbles away (switches itself off). Its owner shows it again on reuse.
class DeadlyRocks : public Behaviour {
 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
