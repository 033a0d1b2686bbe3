#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// A coin of a level: the bird's touch counts it and it is gone for the attempt.
class Levels_CollectCoin : public Behaviour {
 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
