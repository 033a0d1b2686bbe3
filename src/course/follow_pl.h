#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class PlayerController;

/// Keeps its object on the bird, for effects that travel with it.
class FollowPL : public Behaviour {
 public:
  Ref<PlayerController> _pl;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
