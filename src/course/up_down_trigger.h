#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class GameManager;
class PlayerController;
class Ring;

/// One of the two triggers of a hard ring, which must be passed from above: the upper
/// one notes that the bird came in from above; the lower one (tagged "DownTrigger") kills
/// a bird that reaches it from below and scores a bird that leaves it after coming from
/// above in the ring's colour.
class UpDownTrigger : public Behaviour {
 public:
  Ref<GameManager> _gm;
  Ref<PlayerController> _pl;
  /// The ring in the parents.
  Ref<Ring> r;
  /// This is the lower trigger (its object is tagged "DownTrigger").
  bool downTrigger = false;

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  bool RunIsOver() const;
};

}  // namespace plumora
