/*
 * Colours the living worm and swaps it for its squashed picture when the bird touches it. The swap
 * works on child order alone, and WormPlanet::ResetWorm reverses it for the next use.
 */
#include "course/worm_move_up.h"

#include "course/random_color.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/random/random.h"
#include "platform/render/sprite_renderer.h"
#include "sounds/music.h"

namespace plumora {

void WormMoveUp::Start() {
  if (Animator* a = animator.Get()) a->SetBool("Moving", true);
}

void WormMoveUp::SetRandomSkinColor() {
  Color skin{1, 1, 1, 1};
  // The colour is drawn once, before the loop, so that all four parts match.
  if (Random::Value() < 0.7f) skin = RandomColorHSV(0.0f, 0.12f, 1.0f, 1.0f, 1.0f, 1.0f);
  for (const Ref<SpriteRenderer>* part : {&h1, &h2, &h3, &h4}) {
    if (SpriteRenderer* sr = part->Get()) sr->color = skin;
  }
}

void WormMoveUp::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (Music* music = Music::instance.Get()) music->PlayWormDie(transform().Position());
  Transform& self = transform();
  // Starts at 1 to leave out the squashed picture, which the next line shows.
  for (int i = 1; i < self.ChildCount(); ++i) self.Child(i).gameObject().SetActive(false);
  if (self.ChildCount() > 0) self.Child(0).gameObject().SetActive(true);
}

}  // namespace plumora
