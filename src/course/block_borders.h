#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "progress/power_up.h"

namespace plumora {

class Animator;
class AudioClip;
class GameObject;
class PlayerController;
class Text;

/// The blocking borders of the run. Each time the bird leaves the screen at the top or
/// the bottom (and comes back at the other edge) they arm: a warning sign shows, and once
/// the bird is back in the trigger region (this object's trigger, the middle of the view)
/// two bars close at the top and bottom edges and kill on contact. Flapping the bought
/// number of times opens them again; a counter shows the flaps still needed. At the top
/// level of the power-up the borders never arm.
///
/// The bars are children carrying BlockBorderBar; open bars sit on kPassedLayer (the bird
/// passes through), closed ones on kClosedBorderLayer.
class BlockBorders : public Behaviour {
 public:
  /// The bars' animations, "IN_Block" and "OUT_Block" (scene-set); they call the two sounds.
  Ref<Animator> bordersAnimator;
  /// The bars at the top and bottom edges (scene-set).
  Ref<GameObject> blockUp;
  Ref<GameObject> blockDown;
  /// Shown while armed or closed (scene-set).
  Ref<GameObject> warningSignObject;
  /// Flaps still needed, "3 flaps" (scene-set).
  Ref<Text> counterText;
  /// The bird, found at the first frame.
  Ref<PlayerController> _pl;
  /// Armed: the bars close when the bird enters the trigger region.
  bool checkBorders = false;
  /// The bars are closed.
  bool bordersActive = false;
  /// Flaps counted since the borders armed.
  int numOfFlaps = 0;
  /// Flaps that open the borders.
  int numOfNeededFlaps = 0;
  /// The flaps power-up as bought, read at the first frame.
  PowerUp info{};

  /// Arms the borders, below the power-up's top level.
  void CheckForBorders();
  /// Counts one flap; enough of them open the borders.
  void DeactivateBordersBasedOnFlaps();
  /// Closes the bars: deadly from now on.
  void ActivateBorders();
  /// Opens the bars, hides the sign and resets the counter.
  void DeactivateBorders();
  /// The bars' closing and opening sounds at the bird, unless sounds are muted; the
  /// animations call them.
  void PlaySoundEffect_IN();
  void PlaySoundEffect_OUT();
  /// A bar was touched by `other`: the bird dies on it.
  void BarTouched(GameObject& other);

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void ShowCounter(int flaps);
  void SetBarsLayer(int layer);
  void PlayAtBird(const AudioClip* clip);
};

/// One of the blocking borders' bars: a solid collider that hands its touches to the
/// BlockBorders on its parent.
class BlockBorderBar : public Behaviour {
 public:
  Ref<BlockBorders> owner;

 protected:
  void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace plumora
