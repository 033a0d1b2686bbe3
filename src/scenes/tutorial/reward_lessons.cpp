// The tutorial's lessons of reward: combos, coins and power-ups.
#include <cmath>
#include <string>

#include "common/theme.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/bird_picture.h"
#include "scenes/kit/widgets.h"
#include "scenes/tutorial/tutorial_parts.h"

namespace plumora::tutorial_scene {

using namespace kit;

namespace {

/// Bobs the object at `path` up and down by `height` once every `period` seconds, `delay`
/// seconds late, over `length` seconds (a whole number of periods, so it loops smoothly).
AnimationTrack Bob(std::string path, float height, float period, float delay, float length) {
  AnimationTrack track{.path = std::move(path), .property = AnimatedProperty::LocalPosition};
  // One key per half period. The small slack keeps the key at `length` even when the added-up
  // steps land a hair past it; without that key the loop would not close at the height it began
  // with.
  for (float t = 0; t <= length + 0.001f; t += period / 2) {
    // The sign flips with each half period: height 30, period 1.2 and length 2.4 with no delay
    // give 15, -15, 15, -15, 15 at 0, 0.6, 1.2, 1.8 and 2.4 s. The values swing about zero, with
    // the object's own place not added in.
    const float phase = std::fmod(t + delay, period) < period / 2 ? 1.0f : -1.0f;
    track.keys.push_back({.time = t, .value = Vec3{0, phase * height / 2, 0}, .ease = Ease::EaseInOut});
  }
  return track;
}

}  // namespace

// Clean passes light the bird's fire and lift the multiplier: X2, X3, X4.
void BuildComboLesson(Transform& page) {
  const Theme& theme = GetTheme();
  // Seconds each multiplier stays up. The clip lasts three steps, 2.4 s, and the pop times and the
  // 1.2 s bobs below are fitted to that length, so change them together.
  constexpr float kStep = 0.8f;
  AddImage(page, "Flame", OnStage({180, 190}, {300, 375}), "art/ui/combo_flame.svg", theme.spark);
  Image* badge = AddImage(page, "Badge", OnStage({180, 110}, {250, 200}), "art/ui/multiplier_badge.svg", theme.accent, {});
  // The three labels lie on top of each other, filling the badge, so one at a time may be active.
  // X2 starts on, and the Active tracks below do the switching.
  for (int points = 2; points <= 4; ++points) {
    AddLabel(badge->transform(), "X" + std::to_string(points), Stretched(), "X" + std::to_string(points),
             {.fontSize = theme.fonts.number})
        ->gameObject()
        .SetActive(points == 2);
  }
  // One parent for the three tongues, so that a single "Fire" path moves and swells them together.
  // It sits 100 units left of the bird, on the same height.
  GameObject* fire = CreateUIObject(page.gameObject().GetEngine(), "Fire", page, OnStage({-290, -170}, Square(10)));
  for (int i = 0; i < 3; ++i) {
    const auto step = static_cast<float>(i);
    // The tongues shrink as they trail away from the bird: 110 by 160 at 0, 90 by 130 at -60 and
    // 70 by 100 at -120.
    Image* tongue = AddImage(fire->transform(), "Tongue." + std::to_string(i),
                             At(kCentre, {-60 * step, 0}, {110 - 20 * step, 160 - 30 * step}), "art/fx/flame.svg",
                             i == 0 ? theme.spark : theme.fire);
    tongue->transform().SetLocalRotation(90);  // the flame's tip points back along -x
  }
  AddBirdPicture(page, {.name = "Bird", .place = OnStage({-190, -170}, Square(230))});

  AnimationClip clip(3 * kStep);
  // X2 shows from 0 to 0.8 s, X3 from 0.8 to 1.6 and X4 from 1.6 to the end. The key at time 0
  // sets every label afresh on each loop; X4 has no key of its own to switch it off, so without
  // that one it would stay on over X2.
  for (int points = 2; points <= 4; ++points) {
    const float at = kStep * static_cast<float>(points - 2);
    AnimationTrack shown = Keys("Badge/X" + std::to_string(points), AnimatedProperty::Active, {{.time = 0, .value = points == 2}});
    if (points > 2) shown.keys.push_back({.time = at, .value = true});
    if (points < 4) shown.keys.push_back({.time = at + kStep, .value = false});
    clip.AddTrack(std::move(shown));
  }
  // The badge pops at 0, 0.8 and 1.6 s, the moments its label changes.
  clip.AddTrack(Pops("Badge", {0, kStep, 2 * kStep}, 0.35f, 1.3f));
  // The last pop starts at 2.1 s and takes 0.3 s, so it is back at size 1 just as the clip ends.
  clip.AddTrack(Pops("Flame", {0.1f, 0.5f, 0.9f, 1.3f, 1.7f, 2.1f}, 0.3f, 1.08f));
  clip.AddTrack(Pops("Fire", {0, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f}, 0.25f, 1.15f));
  clip.AddTrack(Bob("Bird", 30, 1.2f, 0, 3 * kStep));
  // The same bob as the bird's, so the fire keeps its place behind it. The pops above work on the
  // scale and this on the position, so the two tracks do not compete.
  clip.AddTrack(Bob("Fire", 30, 1.2f, 0, 3 * kStep));
  AddLesson(page.gameObject(), std::move(clip));
  AddPageText(page, "CHAIN COMBOS", "Fly clean through the rings without touching the rim, and your points multiply.");
}

// The bird flies along a line of coins and picks them up one by one.
void BuildCoinLesson(Transform& page) {
  const Theme& theme = GetTheme();
  constexpr float kGap = 200;
  constexpr float kLoop = 0.7f;
  // The coins hang from one row object, 200 units apart, so moving the row carries them all while
  // the bird keeps its place.
  GameObject* coins = CreateUIObject(page.gameObject().GetEngine(), "Coins", page, OnStage({-60, -80}, Square(10)));
  for (int i = 0; i < 4; ++i) {
    AddImage(coins->transform(), "Coin." + std::to_string(i), At(kCentre, {kGap * static_cast<float>(i), 0}, Square(110)),
             "art/course/coin.svg");
  }
  AddBirdPicture(page, {.name = "Bird", .place = OnStage({-320, -80}, Square(230))});
  AddLabel(page, "Plus", OnStage({-320, 70}, {200, 110}), "+1", {.fontSize = theme.fonts.number, .color = theme.highlight});

  // The row moves one coin on per loop, so the next loop starts where this one ends.
  AnimationClip clip(kLoop);
  clip.AddTrack(Keys("Coins", AnimatedProperty::LocalPosition,
                     {{.time = 0, .value = Vec3{}}, {.time = kLoop, .value = Vec3{-kGap, 0, 0}}}));
  // Coin.0 shrinks to nothing in the last 0.3 s, as it nears the bird. When the loop restarts it
  // is full size again where Coin.1 has just arrived, so the jump back of the row does not show
  // there.
  clip.AddTrack(Keys("Coins/Coin.0", AnimatedProperty::LocalScale,
                     {{.time = 0.4f, .value = Vec3{1, 1, 1}}, {.time = kLoop, .value = Vec3{0, 0, 1}, .ease = Ease::EaseIn}}));
  clip.AddTrack(Keys("Plus", AnimatedProperty::LocalPosition,
                     {{.time = 0, .value = Vec3{}}, {.time = kLoop, .value = Vec3{0, 60, 0}, .ease = Ease::EaseOut}}));
  // The fade ends together with the rise, so the label is invisible when it drops back to its
  // start.
  clip.AddTrack(Keys("Plus", AnimatedProperty::Alpha, {{.time = 0, .value = 1.0f}, {.time = kLoop, .value = 0.0f}}));
  clip.AddTrack(Pops("Bird", {0}, 0.25f, 1.06f));
  AddLesson(page.gameObject(), std::move(clip));
  AddPageText(page, "COLLECT COINS", "Coins buy new birds in the skin shop and upgrades for your power-ups.");
}

// The power-ups of the run float in the light.
void BuildPowerUpLesson(Transform& page) {
  const Theme& theme = GetTheme();
  // Four bobs of 2 s fit into the loop exactly; another length must stay a whole number of them.
  constexpr float kLoop = 8;
  AddImage(page, "Rays", OnStage({0, -20}, Square(760)), "art/scenery/rays.svg", theme.highlight.WithAlpha(0.35f));
  struct Item {
    const char* name;
    const char* picture;
    const char* caption;
    Vec2 at;
  };
  const Item items[] = {{"SlowMotion", "art/ui/powerups/slow_motion_time_2.svg", "SLOW MOTION", {-190, 130}},
                        {"Magnet", "art/course/pickup_magnet.svg", "MAGNET", {190, 130}},
                        {"Burst", "art/ui/powerups/burst_power_2.svg", "BURST", {-190, -190}},
                        {"Ship", "art/bird/ship.svg", "SHIP", {190, -190}}};
  AnimationClip clip(kLoop);
  // The rays make a quarter turn per loop and then jump back to 0, which stays unseen only if the
  // picture looks the same after 90 degrees.
  clip.AddTrack(Keys("Rays", AnimatedProperty::LocalRotation, {{.time = 0, .value = 0.0f}, {.time = kLoop, .value = -90.0f}}));
  float delay = 0;
  for (const Item& item : items) {
    // The item's name is both the object's name and the start of its track's path, so the names
    // must differ from each other. Centres lie 380 apart across and 320 down, which leaves gaps of
    // 80 and 60 between the 300 by 260 holders.
    GameObject* holder = CreateUIObject(page.gameObject().GetEngine(), item.name, page, OnStage(item.at, {300, 260}));
    AddImage(holder->transform(), "Picture", At(kTop, {0, -90}, Square(180)), item.picture);
    AddLabel(holder->transform(), "Caption", At(kBottom, {0, 24}, {300, 48}), item.caption,
             {.fontSize = theme.fonts.caption, .color = theme.textDim});
    // Only the picture bobs; the caption is its sibling in the holder and stays still to be read.
    clip.AddTrack(Bob(std::string(item.name) + "/Picture", 24, 2, delay, kLoop));
    delay += 0.5f;
  }
  AddLesson(page.gameObject(), std::move(clip));
  AddPageText(page, "POWER-UPS", "Grab slow motion, the coin magnet and more on the way. Upgrade them from the menu.");
}

}  // namespace plumora::tutorial_scene
