#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Ring;

/// The endless run's own lesson: the first rings of each run that carry the bird's colour
/// show arrows from the side the bird must fly through them (the spawner says which). It
/// lives in "Game", one at a time.
class Tutorial : public Behaviour {
 public:
  /// The registered tutorial of the running "Game".
  static inline Ref<Tutorial> instance;

  /// Shows `r`'s arrows for a pass from above and, with `both`, those for a pass from below.
  void DisplayLineRing(Ring& r, bool both);

 protected:
  void Start() override;
};

}  // namespace plumora
