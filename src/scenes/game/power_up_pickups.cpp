// The power-up pickups: the slow-motion badge four-circles put into the sky, and the combo
// bubble. Both breathe gently, so they read as things to take and not as scenery.
#include "common/theme.h"
#include "course/combo_power_up.h"
#include "course/slow_motion_collision_handler.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "progress/power_up.h"
#include "scenes/play/pieces.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/power_up_templates.h"
#include "scenes/game/special_modes_parts.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

/// A slow swell and settle, over and over.
void Breathe(GameObject& object) {
  const Vec3 rest{1, 1, 1};
  const AnimationClip breathe =
      AnimationClip(kPickupPulseSeconds)
          .AddTrack({.property = AnimatedProperty::LocalScale,
                     .keys = {{.time = 0, .value = rest},
                              {.time = kPickupPulseSeconds / 2, .value = Vec3{kPickupPulse, kPickupPulse, 1},
                               .ease = Ease::EaseInOut},
                              {.time = kPickupPulseSeconds, .value = rest, .ease = Ease::EaseInOut}}});
  object.AddComponent<Animator>()->AddState({.name = "Breathe", .clip = breathe, .loop = true});
}

void BuildSlowMotionPickup(GameObject& root) {
  // The sprite renderer sits on the pickup itself: four-circles set the badge of the level.
  AddPicture(root, PowerUpPicture("slow_motion_time", EPowerUps::SlowMotionTime),
             {kSlowMotionPickupSize, kSlowMotionPickupSize}, kCourseBackSorting, 2);
  root.AddComponent<CircleCollider2D>(kSlowMotionPickupRadius, ColliderDef{.isTrigger = true});
  root.AddComponent<SlowMotionCollisionHandler>();
  Breathe(root);
}

}  // namespace

Template SlowMotionPickupTemplate() { return Template("SlowMotionPickup", BuildSlowMotionPickup); }

GameObject& AddComboPickup(GameObject& parent, Vec3 at) {
  GameObject& pickup = AddChild(parent, "ComboPickup", at);
  // The picture breathes on a child, so the trigger keeps its size.
  GameObject& picture = AddChild(pickup, "Picture");
  AddPicture(picture, "art/course/pickup_combo.svg", {kComboPickupSize, kComboPickupSize}, kCourseBackSorting, 2);
  Breathe(picture);
  pickup.AddComponent<CircleCollider2D>(kComboPickupRadius, ColliderDef{.isTrigger = true});
  pickup.AddComponent<ComboPowerUp>()->comboParticleSystem =
      AddBurst(AddChild(pickup, "Pop"), "art/fx/spark.svg", 16, {1.5f, 3.2f}, {0.1f, 0.22f}, 0.4f, GetTheme().fire);
  return pickup;
}

}  // namespace plumora::game_scene
