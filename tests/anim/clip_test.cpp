/*
 * Checks animation clips as plain data, with no engine running: the values tracks give at chosen
 * times, the shape of the ease curves, and how a clip works out its length and orders its events.
 * A tween is read back through the track it creates, so the tween cases also cover the key and
 * ease lookup in tracks. The last test covers input that clips refuse by aborting.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation_clip.h"

namespace plumora {
namespace {

struct TweenCase {
  Ease ease;
  float time;
  float expected;  // scale x of a 0 -> 2 tween that waits 0.5 s and runs 1 s
};

class TweenValues : public ::testing::TestWithParam<TweenCase> {};

// Progress is the time less the 0.5 s delay, over a duration of 1 s: at 0.75 s it is 0.25, which
// the linear ease turns into 2 * 0.25 = 0.5. z has the same value at both ends, so it must stay 1
// even while the others overshoot.
TEST_P(TweenValues, FollowTheEaseBetweenHeldEnds) {
  const TweenCase c = GetParam();
  AnimationClip clip = AnimationClip::Tween({.property = AnimatedProperty::LocalScale,
                                             .from = Vec3{0, 0, 1},
                                             .to = Vec3{2, 2, 1},
                                             .duration = 1,
                                             .delay = 0.5f,
                                             .ease = c.ease});
  // The delay counts towards the length: 0.5 + 1.
  EXPECT_FLOAT_EQ(clip.Duration(), 1.5f);
  Vec3 v = clip.Tracks()[0].ValueAt(c.time).AsVec3();
  EXPECT_NEAR(v.x, c.expected, 1e-5f);
  EXPECT_NEAR(v.y, c.expected, 1e-5f);
  EXPECT_FLOAT_EQ(v.z, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, TweenValues,
    ::testing::Values(TweenCase{Ease::Linear, 0.0f, 0.0f},  // still waiting for its delay
                      TweenCase{Ease::Linear, 0.5f, 0.0f}, TweenCase{Ease::Linear, 0.75f, 0.5f},
                      TweenCase{Ease::Linear, 1.5f, 2.0f}, TweenCase{Ease::Linear, 9.0f, 2.0f},  // holds the end
                      TweenCase{Ease::EaseIn, 1.0f, 0.5f},     // 2 * 0.5^2
                      TweenCase{Ease::EaseOut, 1.0f, 1.5f},    // 2 * (1 - 0.5^2)
                      TweenCase{Ease::EaseInOut, 0.75f, 0.25f},  // 2 * 2 * 0.25^2
                      TweenCase{Ease::EaseInOut, 1.0f, 1.0f}, TweenCase{Ease::EaseInOut, 1.25f, 1.75f},
                      TweenCase{Ease::EaseOutBack, 1.0f, 2.175395f},  // past the end on the way: the pop
                      TweenCase{Ease::EaseOutBack, 1.5f, 2.0f}));

TEST(Eases, KeepTheirEndsAndOvershootOnlyWhenBouncy) {
  for (Ease ease : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::EaseOutBack}) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f);
    EXPECT_NEAR(Eased(ease, -3), 0, 1e-6f) << "progress is clamped";
    EXPECT_NEAR(Eased(ease, 4), 1, 1e-6f);
  }
  float peak = 0;
  // The curve peaks at about 1.1 near progress 0.58, so steps of 0.01 come close enough for the
  // narrow bounds below.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Eased(Ease::EaseOutBack, static_cast<float>(i) / 100));
  EXPECT_GT(peak, 1.09f);
  EXPECT_LT(peak, 1.11f);
}

// Halfway to the second key its EaseIn gives 90 * 0.5^2 = 22.5. Halfway to the third, which names
// no ease, the value is 90 + 360 / 2 = 270.
TEST(Tracks, EachSegmentTakesTheEaseOfTheKeyItRunsTo) {
  AnimationTrack track{.path = "Icon",
                       .property = AnimatedProperty::LocalRotation,
                       .keys = {{.time = 0, .value = 0.0f},
                                {.time = 1, .value = 90.0f, .ease = Ease::EaseIn},
                                {.time = 2, .value = 450.0f}}};
  EXPECT_FLOAT_EQ(track.ValueAt(0.5f).AsFloat(), 22.5f);
  EXPECT_FLOAT_EQ(track.ValueAt(1).AsFloat(), 90);
  EXPECT_FLOAT_EQ(track.ValueAt(1.5f).AsFloat(), 270) << "linear, and never wrapped to [0, 360)";
}

// A flag keeps the earlier key's value until the next key's time is reached. Colours blend in each
// channel, alpha included: a quarter of the way, red is 0.75 and blue 0.25.
TEST(Tracks, ActiveFlagsStepAndColoursBlend) {
  AnimationTrack active{.property = AnimatedProperty::Active,
                        .keys = {{.time = 0, .value = false}, {.time = 0.4f, .value = true}}};
  EXPECT_FALSE(active.ValueAt(0.39f).AsBool());
  EXPECT_TRUE(active.ValueAt(0.4f).AsBool());

  AnimationTrack tint{.property = AnimatedProperty::Color,
                      .keys = {{.time = 0, .value = Color{1, 0, 0, 1}}, {.time = 1, .value = Color{0, 0, 1, 0}}}};
  EXPECT_EQ(tint.ValueAt(0.25f).AsColor(), (Color{0.75f, 0, 0.25f, 0.75f}));
}

// The tween ends at 0.1 + 0.3 = 0.4 s, so the events at 0.5 s set the length. "b" and "c" share
// that time and keep the order in which they were added.
TEST(Clips, LastAsLongAsTheirLatestKeyOrEventAndKeepEventsInTimeOrder) {
  AnimationClip clip(0.2f);
  clip.AddEvent(0.5f, "b").AddEvent(0.1f, "a").AddEvent(0.5f, "c");
  clip.AddTween({.property = AnimatedProperty::Alpha, .from = 1.0f, .to = 0.0f, .duration = 0.3f, .delay = 0.1f});
  EXPECT_FLOAT_EQ(clip.Duration(), 0.5f);
  ASSERT_EQ(clip.Events().size(), 3u);
  EXPECT_EQ(clip.Events()[0].name, "a");
  EXPECT_EQ(clip.Events()[1].name, "b");
  EXPECT_EQ(clip.Events()[2].name, "c");
}

// EXPECT_DEATH runs its statement in a child process, so `clip` is still empty for the second
// check. The first track gives a single number to a position, and the second lists its keys
// backwards.
TEST(ClipsDeathTest, RefuseKeysThatDoNotFitTheProperty) {
  AnimationClip clip;
  EXPECT_DEATH(clip.AddTrack({.property = AnimatedProperty::LocalPosition, .keys = {{.time = 0, .value = 1.0f}}}),
               "fit the property");
  EXPECT_DEATH(clip.AddTrack({.property = AnimatedProperty::Alpha,
                              .keys = {{.time = 1, .value = 1.0f}, {.time = 0, .value = 0.0f}}}),
               "time order");
}

}  // namespace
}  // namespace plumora
