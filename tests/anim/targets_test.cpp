/*
 * Checks how an Animator finds the objects its clip's tracks name and writes to them frame by
 * frame. Each test adds one state to the panel's animator, steps the engine and reads transforms,
 * tints and active flags back. The added state plays without a further call, so expected values
 * depend on the number of frames run since AddState.
 */
#include <gtest/gtest.h>

#include "anim/anim_fakes.h"
#include "platform/log/log.h"

namespace plumora {
namespace {

using test::FakeTint;
using test::kFrame60;

// A panel with an icon (a tinted image) and a hidden "Glow" child, as the menus build them.
struct PanelFixture : ::testing::Test {
  Engine engine;
  GameObject* panel = engine.CreateObject("Panel");
  GameObject* frame = engine.CreateObject("Frame", &panel->transform());
  GameObject* icon = engine.CreateObject("Icon", &frame->transform());
  GameObject* glow = engine.CreateObject("Glow", &panel->transform());
  FakeTint* tint = icon->AddComponent<FakeTint>();
  Animator* anim = panel->AddComponent<Animator>();

  PanelFixture() { glow->SetActive(false); }
};

TEST_F(PanelFixture, TracksDriveTheObjectsTheirPathsName) {
  AnimationClip show(1);
  // A track without a path drives the animator's own object; other paths start below the panel.
  show.AddTween({.property = AnimatedProperty::LocalPosition, .from = Vec3{0, -8, 0}, .to = Vec3{0, 0, 0}})
      .AddTween({.path = "Frame", .property = AnimatedProperty::LocalRotation, .from = 0.0f, .to = 90.0f})
      .AddTween({.path = "Frame/Icon", .property = AnimatedProperty::Alpha, .from = 0.0f, .to = 1.0f})
      .AddTrack({.path = "Glow",
                 .property = AnimatedProperty::Active,
                 .keys = {{.time = 0, .value = false}, {.time = 0.1f, .value = true}}});
  anim->AddState({.name = "Show", .clip = show});

  engine.Frame(kFrame60);
  // The tweens name no duration and last 0.25 s, so one frame is 4/60 of the way: -8 + 8 * 4/60 is
  // about -7.47.
  EXPECT_NEAR(panel->transform().LocalPosition().y, -8 + 8 * 4.0f / 60, 1e-4f);
  EXPECT_NEAR(tint->color.a, 4.0f / 60, 1e-4f);
  EXPECT_FLOAT_EQ(tint->color.r, 0.2f) << "a fade keeps the colour";
  EXPECT_FALSE(glow->ActiveSelf());

  engine.RunFrames(14, kFrame60);  // 0.25 s
  EXPECT_NEAR(panel->transform().LocalPosition().y, 0, 1e-4f);
  EXPECT_NEAR(frame->transform().LocalRotation(), 90, 1e-3f);
  EXPECT_NEAR(tint->color.a, 1, 1e-5f);
  EXPECT_TRUE(glow->ActiveSelf());
}

TEST_F(PanelFixture, AHeldLastFrameLeavesItsPropertiesToTheGame) {
  anim->AddState({.name = "Pop",
                  .clip = AnimationClip::Tween({.property = AnimatedProperty::LocalScale,
                                                .from = Vec3{0, 0, 1},
                                                .to = Vec3{2, 2, 1},
                                                .duration = 0.1f})});
  // The 0.1 s tween needs six frames, so ten run past its end. If the held state went on writing,
  // the scale of 3 set below would return to 2.
  engine.RunFrames(10, kFrame60);
  EXPECT_EQ(panel->transform().LocalScale(), (Vec3{2, 2, 1}));
  panel->transform().SetLocalScale({3, 3, 1});
  engine.RunFrames(3, kFrame60);
  EXPECT_EQ(panel->transform().LocalScale(), (Vec3{3, 3, 1}));
}

TEST_F(PanelFixture, AMissingTargetWarnsOnceAndIsFoundWhenItAppears) {
  anim->AddState({.name = "Blink",
                  .clip = AnimationClip::Tween({.path = "Badge", .property = AnimatedProperty::Color,
                                                .from = Color{1, 1, 1, 1}, .to = Color{1, 0, 0, 1}})
                              .AddTween({.path = "Frame", .property = AnimatedProperty::Alpha,
                                         .from = 1.0f, .to = 0.0f}),
                  .loop = true});
  Log::ClearCapture();
  // Thirty frames are two rounds of the 0.25 s loop, so a warning per frame or per round would
  // count more than one.
  engine.RunFrames(30, kFrame60);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "anim: no object at \"Badge\" below \"Panel\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "anim: no colour target at \"Frame\" below \"Panel\""), 1);

  GameObject* badge = engine.CreateObject("Badge", &panel->transform());
  FakeTint* badgeTint = badge->AddComponent<FakeTint>();
  // This is frame 31, one frame into the third round, where green is 1 - 4/60; at the start of a
  // round it would still be 1.
  engine.Frame(kFrame60);
  EXPECT_LT(badgeTint->color.g, 1) << "found on the next frame it was needed";

  // A replacement under the same name is picked up once the old one has gone.
  engine.Destroy(badge);
  engine.Frame(kFrame60);
  FakeTint* replacement = engine.CreateObject("Badge", &panel->transform())->AddComponent<FakeTint>();
  engine.Frame(kFrame60);
  // Red is 1 at both ends of the tween, so this shows that the track wrote to the new object.
  EXPECT_EQ(replacement->color.r, 1);
  EXPECT_LT(replacement->color.g, 1);
}

}  // namespace
}  // namespace plumora
