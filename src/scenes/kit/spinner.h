#pragma once
// The sign that something is on its way (the score board's answers): a ring of dots that
// turns on real time, so it keeps turning in a paused game.
#include <string>

#include "common/theme.h"
#include "platform/core/behaviour.h"
#include "scenes/kit/layout.h"

namespace plumora {

class GameObject;

namespace kit {

/// Turns its object steadily, clockwise on the screen, whatever the time scale.
class Spinner : public Behaviour {
 public:
  /// One turn takes this long, in seconds of real time.
  float turnSeconds = 1.2f;

 protected:
  void Update() override;
};

/// A spinner named `name` at `place`, hidden until the screen shows it; its dots take `color`.
GameObject* AddSpinner(Transform& parent, std::string name, const RectTransformDef& place,
                       Color color = GetTheme().highlight);

}  // namespace kit
}  // namespace plumora
