#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class GameManager;
class PlayerController;
class Ring;

/// The trigger across an easy ring's opening: the ring may be crossed either way. On
/// entry it notes on which side of the ring's line the bird came in; a bird that leaves
/// on the other side in the ring's colour scores, one in another colour dies, and one that
/// turns back leaves nothing behind.
class UpDownTriggerEasy : public Behaviour {
 public:
  Ref<GameManager> _gm;
  Ref<PlayerController> _pl;
  /// The ring in the parents.
  Ref<Ring> r;
  /// The side of the ring's line the bird entered on: +1 above (or on it), -1 below.
  float initialSign = 1;
  /// The ring's line, y = a x + b, in world units.
  float a = 0;
  float b = 0;

  /// True when `p` lies on the other side of the ring's line than the entry.
  bool CheckOutPosition(Vec3 p) const;

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  float Side(Vec3 p) const;
};

}  // namespace plumora
