// The tutorial's lessons of flight: tap to flap, pass the ring of your colour, and the colour
// that changes after every pass.
#include <string>
#include <utility>

#include "common/bird_look.h"
#include "common/color_marks.h"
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

/// The hoop art is 2 x 0.75 world units.
constexpr Vec2 kRingSize{440, 165};

/// A flick of both wings up by the flap's 50 degrees and back, starting at `at`.
void AddWingFlick(AnimationClip& clip, const std::string& bird, float at) {
  // Each wing swings from its own rest angle, so the two keep their different poses. The flick
  // rises for 0.06 s and falls for 0.18 s: with `at` 0.1 the keys lie at 0.1, 0.16 and 0.34 s.
  // `bird` is the bird's path in the page, and its wings must be children named leftWing and
  // rightWing.
  for (const auto& [wing, rest] : {std::pair{"/leftWing", kBackWing.rotation}, std::pair{"/rightWing", kFrontWing.rotation}}) {
    clip.AddTrack(Keys(bird + wing, AnimatedProperty::LocalRotation,
                       {{.time = at, .value = rest}, {.time = at + 0.06f, .value = rest + 50, .ease = Ease::EaseOut},
                        {.time = at + 0.24f, .value = rest, .ease = Ease::EaseIn}}));
  }
}

}  // namespace

// A finger taps, the bird jumps and flicks its wings, then falls back.
void BuildFlapLesson(Transform& page) {
  const Theme& theme = GetTheme();
  AddBirdPicture(page, {.name = "Bird", .place = OnStage({-150, -80}, Square(260))});
  Image* hand = AddImage(page, "Hand", OnStage({230, -230}, Square(230)), "art/ui/hand_tap.svg");
  // Under the fingertip, which the hand picture holds up and to the left of its centre.
  AddImage(hand->transform(), "Ripple", At(kCentre, {-22, 61}, Square(150)), "art/ui/tap_ripple.svg", theme.highlight);

  // One tap and its jump. The hand's press, the ripple, the wing flick and the rise all start at
  // 0, so the tap reads as their cause. The bird climbs 170 units in 0.3 s and takes 1.1 s to fall
  // back. Position and tilt end on their first values, so a repeat starts without a jump.
  AnimationClip clip(1.4f);
  clip.AddTrack(Keys("Bird", AnimatedProperty::LocalPosition,
                     {{.time = 0, .value = Vec3{}}, {.time = 0.3f, .value = Vec3{0, 170, 0}, .ease = Ease::EaseOut},
                      {.time = 1.4f, .value = Vec3{}, .ease = Ease::EaseIn}}));
  clip.AddTrack(Keys("Bird", AnimatedProperty::LocalRotation,
                     {{.time = 0, .value = -8.0f}, {.time = 0.2f, .value = 12.0f, .ease = Ease::EaseOut},
                      {.time = 1.4f, .value = -8.0f, .ease = Ease::EaseIn}}));
  AddWingFlick(clip, "Bird", 0);
  // A peak below 1 makes the hand shrink to 0.85, which reads as a press rather than a bounce.
  clip.AddTrack(Pops("Hand", {0}, 0.25f, 0.85f));
  // The ripple is a child of the hand, hence the path; renaming either object means changing it
  // here too. The ring grows to 1.5 times its size, 225 units, while the next track fades it out
  // over the same 0.5 s.
  clip.AddTrack(Keys("Hand/Ripple", AnimatedProperty::LocalScale,
                     {{.time = 0, .value = Vec3{0.3f, 0.3f, 1}}, {.time = 0.5f, .value = Vec3{1.5f, 1.5f, 1}, .ease = Ease::EaseOut}}));
  clip.AddTrack(Keys("Hand/Ripple", AnimatedProperty::Alpha, {{.time = 0, .value = 0.9f}, {.time = 0.5f, .value = 0.0f}}));
  AddLesson(page.gameObject(), std::move(clip));
  AddPageText(page, "TAP TO FLAP", "Every tap lifts the bird. Stop tapping and it falls.");
}

// The pink bird drops through the pink ring, not the blue one, and the ring says yes.
void BuildColourLesson(Transform& page) {
  const Theme& theme = GetTheme();
  const Vec2 pink{80, 150};
  const Vec2 blue{80, -190};
  const Color pinkColor = theme.Of(Colors::Pink);
  const Color blueColor = theme.Of(Colors::LightBlue);
  // The far halves and the marks in the openings lie behind the bird, the near halves over it.
  AddImage(page, "PinkBack", OnStage(pink, kRingSize), "art/course/ring_back.svg", pinkColor);
  AddImage(page, "PinkMark", OnStage(pink, Square(52)), ColorMarkSprite(Colors::Pink));
  AddImage(page, "BlueBack", OnStage(blue, kRingSize), "art/course/ring_back.svg", blueColor);
  AddImage(page, "BlueMark", OnStage(blue, Square(52)), ColorMarkSprite(Colors::LightBlue));
  // Added between the far and the near halves, since the order of these calls is the order of
  // drawing. Moved after PinkFront, the bird would pass over the hoop instead of through it.
  AddBirdPicture(page, {.name = "Bird", .place = OnStage(pink, Square(200)), .wings = pinkColor});
  AddImage(page, "PinkFront", OnStage(pink, kRingSize), "art/course/ring_front.svg", pinkColor);
  AddImage(page, "BlueFront", OnStage(blue, kRingSize), "art/course/ring_front.svg", blueColor);
  AddImage(page, "Tick", OnStage(pink + Vec2{300, 0}, Square(110)), "art/ui/selection_mark.svg");
  AddImage(page, "Cross", OnStage(blue + Vec2{300, 0}, Square(90)), "art/ui/icon_close.svg", theme.danger);

  AnimationClip clip(2.4f);
  // The keys are offsets from the bird's place at the pink ring's centre, so the zero at 0.9 s is
  // the moment of the pass. The last offset puts the bird at {380, -20}, to the right of the blue
  // ring and 170 units above its centre.
  clip.AddTrack(Keys("Bird", AnimatedProperty::LocalPosition,
                     {{.time = 0, .value = Vec3{-420, 300, 0}}, {.time = 0.9f, .value = Vec3{}},
                      {.time = 2.0f, .value = Vec3{300, -170, 0}}}));
  clip.AddTrack(Keys("Bird", AnimatedProperty::LocalRotation, {{.time = 0, .value = -20.0f}, {.time = 2.0f, .value = -32.0f}}));
  // Hides the bird for the last 0.4 s, so its jump back to the start is not seen. The key at 0
  // shows it again on a repeat.
  clip.AddTrack(Keys("Bird", AnimatedProperty::Active, {{.time = 0, .value = true}, {.time = 2.0f, .value = false}}));
  AddWingFlick(clip, "Bird", 0.1f);
  // Both halves need the same time, length and peak, or the hoop would come apart as it pops. The
  // pop starts at 0.9 s, as the bird reaches the ring's centre.
  clip.AddTrack(Pops("PinkBack", {0.9f}, 0.35f, 1.12f));
  clip.AddTrack(Pops("PinkFront", {0.9f}, 0.35f, 1.12f));
  // The tick springs up 0.05 s after the pass and is back at zero scale by 2.35 s, just before the
  // clip ends at 2.4 s. The cross has no track and stays in view throughout.
  clip.AddTrack(Keys("Tick", AnimatedProperty::LocalScale,
                     {{.time = 0.95f, .value = Vec3{0, 0, 1}}, {.time = 1.3f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseOutBack},
                      {.time = 2.1f, .value = Vec3{1, 1, 1}}, {.time = 2.35f, .value = Vec3{0, 0, 1}, .ease = Ease::EaseIn}}));
  AddLesson(page.gameObject(), std::move(clip));
  AddPageText(page, "PASS YOUR COLOUR", "Fly through the ring of your own colour. Any other colour ends the run.");
}

// After each pass the bird takes another colour: the badge shows it, with its shape.
void BuildColourChangeLesson(Transform& page) {
  const Theme& theme = GetTheme();
  constexpr float kPhase = 0.9f;
  constexpr float kBlend = 0.15f;
  Image* badge = AddImage(page, "Badge", OnStage({0, 170}, Square(230)), "art/ui/color_indicator.svg", theme.Of(Colors::Pink));
  AddImage(page, "Burst", OnStage({0, 170}, Square(230)), "art/fx/shock_ring.svg", theme.text);
  // All the marks lie on top of each other in the badge and only the first starts active. The
  // number in the name lets the clip address each one as "Badge/Mark.1" and so on.
  for (int c = 0; c < kColorCount; ++c) {
    AddImage(badge->transform(), "Mark." + std::to_string(c), Stretched(230 * 0.28f), ColorMarkSprite(static_cast<Colors>(c)))
        ->gameObject()
        .SetActive(c == 0);
  }
  AddBirdPicture(page, {.name = "Bird", .place = OnStage({0, -170}, Square(220))});

  AnimationClip clip(kPhase * kColorCount);
  AnimationTrack badgeColor{.path = "Badge", .property = AnimatedProperty::Color};
  AnimationTrack backWing{.path = "Bird/leftWing", .property = AnimatedProperty::Color};
  AnimationTrack burstScale{.path = "Burst", .property = AnimatedProperty::LocalScale};
  AnimationTrack burstAlpha{.path = "Burst", .property = AnimatedProperty::Alpha};
  for (int c = 0; c < kColorCount; ++c) {
    const float at = kPhase * static_cast<float>(c);
    // The colour before the first is the last one, so the clip's start joins its end. With four
    // colours, c = 0 gives index 3 and c = 1 gives index 0.
    const Color before = theme.colors[static_cast<std::size_t>((c + kColorCount - 1) % kColorCount)];
    const Color now = theme.colors[static_cast<std::size_t>(c)];
    // Two keys per phase hold the old colour up to `at` and then blend for 0.15 s. For c = 1 the
    // blend runs from 0.9 to 1.05 s, and the new colour stays until the next phase begins at 1.8
    // s.
    for (AnimationTrack* colour : {&badgeColor, &backWing}) {
      colour->keys.push_back({.time = at, .value = before});
      colour->keys.push_back({.time = at + kBlend, .value = now});
    }
    burstScale.keys.push_back({.time = at, .value = Vec3{0.9f, 0.9f, 1}});
    burstScale.keys.push_back({.time = at + 0.5f, .value = Vec3{1.7f, 1.7f, 1}, .ease = Ease::EaseOut});
    burstAlpha.keys.push_back({.time = at, .value = 0.8f});
    burstAlpha.keys.push_back({.time = at + 0.5f, .value = 0.0f});
    // Each mark is on for its own phase only: mark 1 is off at 0, on at 0.9 and off at 1.8 s. The
    // last mark gets no off key, because its phase ends with the clip and the key at 0 resets it
    // on a repeat.
    AnimationTrack mark = Keys("Badge/Mark." + std::to_string(c), AnimatedProperty::Active, {{.time = 0, .value = c == 0}});
    if (c > 0) mark.keys.push_back({.time = at, .value = true});
    if (c < kColorCount - 1) mark.keys.push_back({.time = at + kPhase, .value = false});
    clip.AddTrack(std::move(mark));
  }
  // Copied while backWing still holds its keys; the next lines move that track into the clip. Only
  // the path differs, so both wings change colour together.
  AnimationTrack frontWing = backWing;
  frontWing.path = "Bird/rightWing";
  clip.AddTrack(std::move(badgeColor)).AddTrack(std::move(backWing)).AddTrack(std::move(frontWing));
  clip.AddTrack(std::move(burstScale)).AddTrack(std::move(burstAlpha));
  // The four start times are written out, one per phase, and do not follow kColorCount. A change
  // in the number of colours means editing both lists.
  clip.AddTrack(Pops("Badge", {0, kPhase, 2 * kPhase, 3 * kPhase}, 0.3f, 1.2f));
  clip.AddTrack(Pops("Bird", {0, kPhase, 2 * kPhase, 3 * kPhase}, 0.3f, 1.08f));
  AddLesson(page.gameObject(), std::move(clip));
  AddPageText(page, "COLOURS CHANGE", "After every pass the bird takes a new colour. The badge shows it, with its shape.");
}

}  // namespace plumora::tutorial_scene
