// The worm planet: the planet picture, the worm standing on it (squashed picture first,
// then the body that sways, then the launcher) and the grenade in the launcher's barrel
// with its smoke, fire and explosion.
#include "course/gl_projectile.h"
#include "course/grenade_launcher.h"
#include "course/worm_move_up.h"
#include "course/worm_planet.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/play/pieces.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/worm_planet_template.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

constexpr ColliderDef kTrigger{.isTrigger = true};
constexpr Color kFlame = Color::Hex(0xFF8A3D);

/// The body: three segments and the head, each taking the worm's skin colour, and the face.
void BuildBody(GameObject& body, WormMoveUp& worm) {
  constexpr Vec3 kSegments[] = {{0, 0.15f, 0}, {0.03f, 0.42f, 0}, {0, 0.68f, 0}};
  // Pointers to the worm's own fields, so that the loop fills h1 to h3 from the bottom up. Centres
  // lie about 0.27 apart and pictures are 0.35 tall, so neighbours overlap and the body shows no
  // gaps as it sways.
  Ref<SpriteRenderer>* parts[] = {&worm.h1, &worm.h2, &worm.h3};
  for (int i = 0; i < 3; ++i) {
    // The loop index is also the sorting order: segments take 0 to 2, the head 3, the face 4, the
    // launcher 5 and the grenade 6, all on one layer. A new piece has to fit into this stack.
    GameObject& segment = AddChild(body, "Segment", kSegments[i]);
    *parts[i] = AddPicture(segment, "art/course/worm_segment.svg", {0.35f, 0.35f}, kCourseBackSorting, i);
  }
  GameObject& head = AddChild(body, "Head", {0.02f, 0.95f, 0});
  worm.h4 = AddPicture(head, "art/course/worm_head.svg", {0.4f, 0.4f}, kCourseBackSorting, 3);
  // Not handed to `worm`, unlike the head under it, so the skin colour has no reference through
  // which to reach the face.
  AddPicture(head, "art/course/worm_face.svg", {0.4f, 0.4f}, kCourseBackSorting, 4);
}

/// A trail effect behind the grenade (its local +x), started by the launch.
ParticleSystem* AddTrail(GameObject& grenade, const char* name, const char* sprite, ParticleSystemDef def) {
  GameObject& trail = AddChild(grenade, name, {0.2f, 0, 0}, -90);  // the emitter's up points backwards
  // `def` is this function's own copy; the sprite and playOnAwake set here override whatever the
  // caller put in it.
  def.sprite = Sprite::Load(sprite);
  def.playOnAwake = false;
  return trail.AddComponent<ParticleSystem>(def);
}

/// The grenade in the barrel: its picture, trigger, trails and explosion.
GLProjectile* BuildGrenade(GameObject& grenade) {
  AddPicture(grenade, "art/course/grenade.svg", {0.4f, 0.25f}, kCourseBackSorting, 6);
  grenade.AddComponent<CircleCollider2D>(kGrenadeRadius, kTrigger);
  auto* projectile = grenade.AddComponent<GLProjectile>();
  // Smoke doubles in size while it fades. At 30 a second and at most 0.6 seconds of life, about 18
  // puffs are alive at once, well under the cap of 40; raise the cap along with the rate or the
  // lifetime. Order 5 keeps both trails under the grenade's picture at 6.
  projectile->smoke_PS = AddTrail(grenade, "Smoke", "art/fx/puff.svg",
                                  {.renderer = {.sortingLayer = kCourseBackSorting, .orderInLayer = 5},
                                   .startLifetime = {0.4f, 0.6f}, .startSpeed = {0.3f, 0.6f},
                                   .startSize = {0.12f, 0.2f}, .startColor = Color::Hex(0xB7B9E6, 0.7f),
                                   .colorOverLifetime = Gradient::Between(Color{1, 1, 1, 1}, Color{1, 1, 1, 0}),
                                   .endSizeScale = 2.0f, .shapeRadius = 0.04f, .shapeAngle = 15,
                                   .rateOverTime = 30, .maxParticles = 40, .bloom = false});
  projectile->fire_PS = AddTrail(grenade, "Fire", "art/fx/flame.svg",
                                 {.renderer = {.sortingLayer = kCourseBackSorting, .orderInLayer = 5},
                                  .startLifetime = {0.12f, 0.2f}, .startSpeed = {0.8f, 1.2f},
                                  .startSize = {0.14f, 0.22f}, .startColor = kFlame, .endSizeScale = 0.3f,
                                  .shapeRadius = 0.03f, .shapeAngle = 10, .rateOverTime = 40, .maxParticles = 20});
  // The burst sits on a child at the grenade's centre, so it goes off wherever the grenade has got
  // to.
  projectile->explosion_PS = AddBurst(AddChild(grenade, "Explosion"), "art/fx/puff.svg", 28, {1.5f, 3.5f},
                                      {0.2f, 0.45f}, 0.6f, kFlame);
  return projectile;
}

/// The launcher, barrel up at rest, with its muzzle flash and its grenade.
void BuildLauncher(GameObject& launcher, GLProjectile& grenade) {
  // Without gravity or physics rotation the launcher neither drops off the worm nor gets spun by a
  // contact.
  auto* body = launcher.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0, .freezeRotation = true});
  AddPicture(launcher, "art/course/grenade_launcher.svg", {1.0f, 0.4f}, kCourseBackSorting, 5);
  // The barrel points along local -x, and -0.5 is half the picture's width of 1.0, which puts the
  // flash at the barrel's very end.
  GameObject& muzzle = AddChild(launcher, "Muzzle", {-0.5f, 0, 0}, 90);  // emits along the barrel
  auto* gun = launcher.AddComponent<GrenadeLauncher>();
  gun->rb = body;
  gun->projectile = &grenade;
  gun->projSpeed = kGrenadeSpeed;
  gun->launch_PS = AddBurst(muzzle, "art/fx/puff.svg", 10, {0.8f, 1.8f}, {0.12f, 0.22f}, 0.35f, Color{1, 1, 1, 0.8f});
}

/// "Moving" makes the body sway from side to side.
void AddSway(GameObject& worm, WormMoveUp& behaviour) {
  // A full sway is four quarters: with a period of 2 seconds the keys fall at 0, 0.5, 1, 1.5 and
  // 2. Easing out towards each side and in towards the middle slows the body at its extremes, like
  // a pendulum, and ending on the starting angle lets the loop repeat without a jump.
  const float q = kWormSwaySeconds / 4;
  AnimationClip sway(kWormSwaySeconds);
  // The track finds its target by name below the animator's object, so the child must go on being
  // called "Body".
  sway.AddTrack({.path = "Body",
                 .property = AnimatedProperty::LocalRotation,
                 .keys = {{0, 0.0f}, {q, kWormSway, Ease::EaseOut}, {2 * q, 0.0f, Ease::EaseIn},
                          {3 * q, -kWormSway, Ease::EaseOut}, {4 * q, 0.0f, Ease::EaseIn}}});
  auto* animator = worm.AddComponent<Animator>();
  // "Moving" drives both directions: true starts the sway, false returns to "Still", which has no
  // clip of its own.
  animator->AddState({.name = "Still"})
      .AddState({.name = "Sway", .clip = sway, .loop = true})
      .AddTransition({.from = "Still", .to = "Sway", .boolName = "Moving"})
      .AddTransition({.from = "Sway", .to = "Still", .boolName = "Moving", .boolValue = false});
  behaviour.animator = animator;
}

void BuildWormPlanet(GameObject& root) {
  auto* planet = root.AddComponent<WormPlanet>();
  // At -2 the planet is drawn behind every piece of the worm, whose lowest order is 0.
  planet->planet = AddPicture(AddChild(root, "Planet"), "art/course/worm_planet.svg",
                              {kWormPlanetSize, kWormPlanetSize}, kCourseBackSorting, -2);

  GameObject& worm = AddChild(root, "Worm", {0, kWormStandY, 0});
  // Raised by half its height, the box starts at the worm's feet: one 1.2 tall would cover 0 to
  // 1.2 above the worm's origin.
  worm.AddComponent<BoxCollider2D>(kWormTriggerSize,
                                   ColliderDef{.isTrigger = true, .offset = {0, kWormTriggerSize.y * 0.5f}});
  auto* behaviour = worm.AddComponent<WormMoveUp>();
  // The three children are numbered by the order of these calls, so add any further child after
  // the launcher to keep their indices.
  GameObject& squashed = AddChild(worm, "Squashed", {0, 0.12f, 0});  // child 0
  AddPicture(squashed, "art/course/worm_squashed.svg", {1.0f, 0.4f}, kCourseBackSorting, 1);
  // The worm starts upright: its body shows and the flattened picture waits hidden.
  squashed.SetActive(false);
  BuildBody(AddChild(worm, "Body"), *behaviour);  // child 1
  GameObject& launcher = AddChild(worm, "Launcher", kLauncherHold, kLauncherRestRotation);  // child 2
  // As the launcher's child, the grenade follows its position and tilt. Being 0.4 long and centred
  // at -0.42, it reaches to -0.62, so its tip sticks 0.12 out of the barrel.
  GameObject& grenade = AddChild(launcher, "Grenade", {-0.42f, 0, 0});
  GLProjectile* projectile = BuildGrenade(grenade);
  // The launcher keeps a pointer to the projectile, so the grenade has to be built first.
  BuildLauncher(launcher, *projectile);
  AddSway(worm, *behaviour);

  planet->worm = &worm;
  planet->wormMoveUp = behaviour;
  // Found only because BuildLauncher has already added the component; moving this line above that
  // call would leave the planet without its launcher.
  planet->grenadeLauncher = launcher.GetComponent<GrenadeLauncher>();
  planet->glProjectile = &grenade;
}

}  // namespace

Template WormPlanetTemplate() { return Template("WormPlanet", BuildWormPlanet); }

}  // namespace plumora::game_scene
