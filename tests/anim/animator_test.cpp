/*
 * Drives an Animator through a real Engine, frame by frame, and checks which state it is in, how
 * far its clip has run and which clip events reached their listeners. Most cases build a small
 * state graph on one object, run a counted number of 1/60 s frames and compare. The frame counts
 * carry the meaning: a state advances in the very frame it is entered, while a transition on clip
 * end is taken one frame after the clip has run out. Clip lengths such as 0.29 or 0.19 lie between
 * two frame times, so rounding cannot move an end to another frame.
 */
#include <gtest/gtest.h>

#include "anim/anim_fakes.h"
#include "platform/log/log.h"

namespace plumora {
namespace {

using test::EventCounter;
using test::kFrame60;
using test::PopClip;

// The members are initialised in the order they are declared, so `engine` must stay first and
// `badge` must come before the components added to it. GoogleTest builds a new fixture for each
// test, so no state or count carries over.
struct AnimatorFixture : ::testing::Test {
  Engine engine;
  GameObject* badge = engine.CreateObject("Badge");
  Animator* anim = badge->AddComponent<Animator>();
  EventCounter* counter = badge->AddComponent<EventCounter>();

  Vec3 Scale() const { return badge->transform().LocalScale(); }
};

// The clip lasts 0.29 s and its event sits at its very end. Frame 17 after the trigger reaches
// 0.283 s and frame 18 reaches 0.3 s, so the event belongs to frame 18 alone.
TEST_F(AnimatorFixture, TriggerPlaysItsClipAndItsEventFiresOnce) {
  anim->AddState({.name = "Idle"})
      .AddState({.name = "Pop", .clip = PopClip(0.29f)})
      .AddTransition({.to = "Pop", .trigger = "PlayCircleAnim"})
      .BindEvent("AnimationEnds", counter, &EventCounter::AnimationEnds);
  engine.RunFrames(5, kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Idle");
  EXPECT_EQ(Scale(), (Vec3{1, 1, 1})) << "an empty state leaves the pose alone";

  anim->SetTrigger("PlayCircleAnim");
  engine.Frame(kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Pop");
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_LT(Scale().x, 0.5f) << "just begun";
  engine.RunFrames(16, kFrame60);  // 17/60 s in: just short of the end
  EXPECT_EQ(counter->ends, 0);
  engine.Frame(kFrame60);
  EXPECT_EQ(counter->ends, 1);
  EXPECT_FLOAT_EQ(Scale().x, 1);
  engine.RunFrames(60, kFrame60);
  EXPECT_EQ(counter->ends, 1) << "a held last frame does not fire its event again";
  EXPECT_FALSE(anim->IsPlaying());

  // "Pop" is still the current state, so this also shows that a transition without `from` may
  // re-enter its own target. The 30 frames last 0.5 s, enough for one more full pop.
  anim->SetTrigger("PlayCircleAnim");  // from any state: the pop plays again
  engine.RunFrames(30, kFrame60);
  EXPECT_EQ(counter->ends, 2);
}

// The intro of 0.51 s runs out in frame 31 (0.517 s). Frame 32 enters "Ready", frame 33 spends
// "Blink" and frame 34 spends "StopBlink", so the 10 + 23 frames stop exactly on "Blink". Both
// triggers are set while no transition out of "Intro" can use them.
TEST_F(AnimatorFixture, AnUnusedTriggerWaitsForAStateThatTakesItUnlessReset) {
  anim->AddState({.name = "Intro", .clip = AnimationClip(0.51f)})
      .AddState({.name = "Ready"})
      .AddState({.name = "Blink"})
      .AddTransition({.from = "Intro", .to = "Ready", .onClipEnd = true})
      .AddTransition({.from = "Ready", .to = "Blink", .trigger = "Blink"})
      .AddTransition({.from = "Blink", .to = "Ready", .trigger = "StopBlink"});
  anim->SetTrigger("Blink");
  anim->SetTrigger("StopBlink");
  engine.RunFrames(10, kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Intro");
  engine.RunFrames(23, kFrame60);  // the intro ends; the waiting triggers take one step a frame
  EXPECT_EQ(anim->CurrentStateName(), "Blink");
  engine.Frame(kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Ready");
  engine.Frame(kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Ready") << "each trigger was consumed once";

  anim->SetTrigger("Blink");
  anim->ResetTrigger("Blink");
  engine.Frame(kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Ready");
}

TEST_F(AnimatorFixture, BoolTransitionsFollowTheValue) {
  anim->AddState({.name = "Idle"})
      .AddState({.name = "Moving", .clip = AnimationClip(1), .loop = true})
      .AddTransition({.from = "Idle", .to = "Moving", .boolName = "Moving"})
      .AddTransition({.from = "Moving", .to = "Idle", .boolName = "Moving", .boolValue = false});
  engine.RunFrames(3, kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Idle");
  EXPECT_FALSE(anim->GetBool("Moving"));

  anim->SetBool("Moving", true);
  EXPECT_TRUE(anim->GetBool("Moving"));
  // The state is entered and advanced in the first of these frames, so 90 frames give 1.5 s, which
  // the 1 s loop wraps to 0.5 s.
  engine.RunFrames(90, kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Moving") << "a bool holds; it is not consumed";
  EXPECT_NEAR(anim->StateTime(), 0.5f, 1e-3f) << "and the loop was not restarted by it";

  anim->SetBool("Moving", false);
  engine.Frame(kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

// The bool stays true throughout, so its transition matches in every frame. Were "Fade" entered
// anew each time, its state time would never grow past a single frame; 31/60 s shows that the
// current state is not re-entered by a bool.
TEST_F(AnimatorFixture, AnAnyStateBoolEntersItsTargetOnceAndLetsItPlay) {
  anim->AddBool("Hidden", true)
      .AddState({.name = "Shown"})
      .AddState({.name = "Fade", .clip = AnimationClip(1)})
      .AddTransition({.to = "Fade", .boolName = "Hidden"});
  engine.RunFrames(31, kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Fade");
  EXPECT_NEAR(anim->StateTime(), 31.0f / 60, 1e-4f) << "entered once, then left to play";
}

TEST(AnimatorClock, UnscaledAnimatorsRunWhileTheGameIsPausedAndScaledOnesWait) {
  Engine engine;
  struct Panel {
    Animator* anim;
    EventCounter* counter;
  };
  // Both panels come from the same recipe and differ only in their update mode, so any difference
  // in the results is due to the clock they follow.
  auto make = [&](AnimatorUpdateMode mode) {
    GameObject* o = engine.CreateObject("Panel");
    auto* anim = o->AddComponent<Animator>();
    auto* counter = o->AddComponent<EventCounter>();
    anim->updateMode = mode;
    anim->AddState({.name = "SlideIn", .clip = PopClip(0.5f)})
        .BindEvent("AnimationEnds", counter, &EventCounter::AnimationEnds);
    return Panel{anim, counter};
  };
  Panel scaled = make(AnimatorUpdateMode::Scaled);
  Panel unscaled = make(AnimatorUpdateMode::Unscaled);
  engine.GetClock().SetTimeScale(0);
  // 31 frames last 0.517 s, just past the 0.5 s clip. The scaled animator gets none of that time,
  // yet still counts as playing because its clip has not ended.
  engine.RunFrames(31, kFrame60);
  EXPECT_EQ(unscaled.counter->ends, 1);
  EXPECT_FALSE(unscaled.anim->IsPlaying());
  EXPECT_EQ(scaled.counter->ends, 0);
  EXPECT_FLOAT_EQ(scaled.anim->StateTime(), 0);
  EXPECT_TRUE(scaled.anim->IsPlaying());

  engine.GetClock().SetTimeScale(1);
  engine.RunFrames(31, kFrame60);
  EXPECT_EQ(scaled.counter->ends, 1);
}

// A 0.5 s loop with events at 0.1 s and 0.3 s, played for 3.4 s of real time in frames
// of different lengths: each event fires once per pass, whatever a frame crosses.
class LoopEvents : public AnimatorFixture, public ::testing::WithParamInterface<double> {};

// 3.4 s holds six whole loops and 0.4 s of a seventh, which has passed both 0.1 s and 0.3 s, hence
// seven of each event. With 1.7 s frames the first frame alone crosses the 0.1 s event four times
// and the 0.3 s event three times; the second frame makes up the rest.
TEST_P(LoopEvents, FireOncePerLoopWhateverTheFrameLength) {
  const double frame = GetParam();
  AnimationClip loop(0.5f);
  loop.AddEvent(0.1f, "AnimationEnds").AddEvent(0.3f, "Halfway");
  anim->updateMode = AnimatorUpdateMode::Unscaled;  // real frames are not capped
  anim->AddState({.name = "Spin", .clip = loop, .loop = true})
      .BindEvent("AnimationEnds", counter, &EventCounter::AnimationEnds)
      .BindEvent("Halfway", counter, &EventCounter::Halfway);
  // Rounded rather than truncated, because a quotient a hair below a whole number would lose a
  // frame.
  const int frames = static_cast<int>(std::lround(3.4 / frame));
  engine.RunFrames(frames, frame);
  EXPECT_EQ(counter->ends, 7);
  EXPECT_EQ(counter->halfway, 7);
  EXPECT_TRUE(anim->IsPlaying());
}

// The lengths give 204, 20, 4 and 2 frames, each adding up to 3.4 s. The last two are longer than
// the loop itself, so one step must cross several passes.
INSTANTIATE_TEST_SUITE_P(FrameLengths, LoopEvents, ::testing::Values(1.0 / 60.0, 0.17, 0.85, 1.7));

TEST_F(AnimatorFixture, AHitchPlaysAtMostTheCappedNumberOfLoops) {
  AnimationClip loop(0.5f);
  loop.AddEvent(0, "AnimationEnds");
  anim->updateMode = AnimatorUpdateMode::Unscaled;
  anim->AddState({.name = "Spin", .clip = loop, .loop = true})
      .BindEvent("AnimationEnds", counter, &EventCounter::AnimationEnds);
  engine.Frame(kFrame60);
  EXPECT_EQ(counter->ends, 1) << "the event at 0 fires as the state starts";
  // An hour would be 7200 passes of the 0.5 s loop. The event at 0 fires once for each pass begun,
  // so the count shows how many were played.
  engine.Frame(3600);  // an hour in the background
  EXPECT_EQ(counter->ends, 1 + Animator::kMaxLoopsPerFrame);
}

// The looping clip ends its passes at 0.09, 0.18 and 0.27 s. Six frames (0.1 s) cross the first
// end and 18 frames (0.3 s) cross all three. Two listeners share the event name, so the test also
// shows that losing the first does not stop the second.
TEST_F(AnimatorFixture, ADestroyedEventTargetIsSkipped) {
  GameObject* other = engine.CreateObject("Listener");
  auto* gone = other->AddComponent<EventCounter>();
  anim->AddState({.name = "Pop", .clip = PopClip(0.09f), .loop = true})
      .BindEvent("AnimationEnds", gone, &EventCounter::AnimationEnds)
      .BindEvent("AnimationEnds", counter, &EventCounter::AnimationEnds);
  engine.RunFrames(6, kFrame60);
  EXPECT_EQ(gone->ends, 1);
  EXPECT_EQ(counter->ends, 1);

  // From here on only `counter` is read, because `gone` belonged to the destroyed object.
  engine.Destroy(other);
  engine.RunFrames(12, kFrame60);
  EXPECT_EQ(counter->ends, 3);
}

// Naming a trigger or bool in a transition is enough to make it known, each under its own kind:
// "Ready" is known as a bool, so setting it as a trigger counts as unknown. "Pop" is never
// entered, since neither of its conditions is ever met.
TEST_F(AnimatorFixture, UnknownNamesAreIgnoredWithOneWarningEach) {
  anim->AddState({.name = "Idle", .clip = AnimationClip(0.1f).AddEvent(0.05f, "Unbound")})
      .AddState({.name = "Pop"})
      .AddTransition({.to = "Pop", .trigger = "PlayCircleAnim", .boolName = "Ready"});
  // Drops what was logged before, so the counts below cover only the three rounds.
  Log::ClearCapture();
  for (int i = 0; i < 3; ++i) {
    anim->SetTrigger("PlayCircleAnm");
    anim->ResetTrigger("PlayCircleAnm");
    anim->SetTrigger("Ready");  // a bool, not a trigger
    anim->SetBool("Moving", true);
    anim->Play("Gone");
    // Ten frames (0.167 s) carry the clip past its unbound event at 0.05 s.
    engine.RunFrames(10, kFrame60);
  }
  EXPECT_FALSE(anim->GetBool("Moving"));
  EXPECT_FALSE(anim->GetBool("PlayCircleAnim"));
  EXPECT_EQ(anim->CurrentStateName(), "Idle");
  EXPECT_EQ(Log::Count(LogLevel::Warning, "anim: unknown trigger \"PlayCircleAnm\" on \"Badge\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "anim: unknown trigger \"Ready\" on \"Badge\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "anim: unknown bool \"Moving\" on \"Badge\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "anim: unknown state \"Gone\" on \"Badge\""), 1);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "anim: no operation bound to the clip event \"Unbound\" on \"Badge\""), 1);
}

// Sets the trigger "Go" on the animator of `target` in its Update of a chosen frame.
class TriggerSetter : public Behaviour {
 public:
  TriggerSetter(GameObject& target, std::int64_t frame) : target_(&target), frame_(frame) {}

 protected:
  void Update() override {
    if (Time::FrameCount() == frame_) target_->GetComponent<Animator>()->SetTrigger("Go");
  }

 private:
  Ref<GameObject> target_;
  std::int64_t frame_;
};

// `frameOfChange` is the engine's frame count at the end of the first frame that shows the new
// state.
struct OrderCase {
  bool setterFirst;
  std::int64_t frameOfChange;
};

class TriggerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TriggerOrder, ShowsThisFrameWhenSetBeforeTheAnimatorRunsAndNextFrameOtherwise) {
  const OrderCase c = GetParam();
  Engine engine;
  GameObject* holder = engine.CreateObject("holder");
  // The setter is added either before or after the animator, because components on one object
  // update in the order they were added. That order is all that differs between the two cases.
  if (c.setterFirst) holder->AddComponent<TriggerSetter>(*holder, 3);
  Animator* anim = holder->AddComponent<Animator>();
  anim->AddState({.name = "Idle"}).AddState({.name = "Gone"}).AddTransition({.to = "Gone", .trigger = "Go"});
  if (!c.setterFirst) holder->AddComponent<TriggerSetter>(*holder, 3);
  std::int64_t changedAt = 0;
  // 0 stands for "not changed yet". If the state never changes within six frames, 0 remains and
  // matches neither expected frame.
  for (int i = 0; i < 6 && changedAt == 0; ++i) {
    engine.Frame(kFrame60);
    if (anim->CurrentStateName() == "Gone") changedAt = engine.GetClock().FrameCount();
  }
  EXPECT_EQ(changedAt, c.frameOfChange);
}

INSTANTIATE_TEST_SUITE_P(CreationOrder, TriggerOrder,
                         ::testing::Values(OrderCase{.setterFirst = true, .frameOfChange = 3},
                                           OrderCase{.setterFirst = false, .frameOfChange = 4}));

// Each 0.19 s clip runs out in its twelfth frame (0.2 s), and the transition follows in the next.
// "Pulse" is entered in frame 13, which is already its first frame of play, so 12 more frames are
// enough to reach "Out".
TEST_F(AnimatorFixture, ClipEndTransitionsChainStatesAndPlayJumps) {
  anim->AddState({.name = "In", .clip = AnimationClip(0.19f)})
      .AddState({.name = "Pulse", .clip = AnimationClip(0.19f), .loop = true})
      .AddState({.name = "Out", .clip = AnimationClip(0.19f)})
      .AddTransition({.from = "In", .to = "Pulse", .onClipEnd = true})
      .AddTransition({.from = "Pulse", .to = "Out", .onClipEnd = true});
  engine.RunFrames(12, kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "In");
  engine.Frame(kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Pulse");
  engine.RunFrames(12, kFrame60);  // a looping clip ends when it completes a loop
  EXPECT_EQ(anim->CurrentStateName(), "Out");
  engine.RunFrames(20, kFrame60);
  EXPECT_FALSE(anim->IsPlaying());

  // Play takes effect within the call: no frame runs before the checks, and the state time is back
  // at 0.
  anim->Play("Pulse");
  EXPECT_EQ(anim->CurrentStateName(), "Pulse");
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_FLOAT_EQ(anim->StateTime(), 0);
}

// Jumps its animator to another state from inside a clip event.
class Jumper : public Behaviour {
 public:
  void Jump() { gameObject().GetComponent<Animator>()->Play("Other"); }
};

// The second event shares its time with "Jump" but was added later, so it comes after it. A count
// of 0 therefore shows that both an event at the same moment and a later one are dropped once the
// state has changed.
TEST_F(AnimatorFixture, AnEventThatSwitchesStateEndsTheOldClipsEventsAtOnce) {
  auto* jumper = badge->AddComponent<Jumper>();
  AnimationClip clip(1);
  clip.AddEvent(0.1f, "Jump").AddEvent(0.1f, "AnimationEnds").AddEvent(0.2f, "AnimationEnds");
  anim->AddState({.name = "Start", .clip = clip})
      .AddState({.name = "Other", .clip = AnimationClip(1).AddEvent(0, "Halfway")})
      .BindEvent("Jump", jumper, &Jumper::Jump)
      .BindEvent("AnimationEnds", counter, &EventCounter::AnimationEnds)
      .BindEvent("Halfway", counter, &EventCounter::Halfway);
  engine.Frame(0.3);  // crosses all three events of "Start" in one step
  EXPECT_EQ(anim->CurrentStateName(), "Other");
  EXPECT_EQ(counter->ends, 0);
  engine.Frame(kFrame60);
  EXPECT_EQ(counter->halfway, 1) << "the new state's own events run from its start";
}

// 20 frames (0.333 s) cover the 0.25 s clip and the transition after it. Hiding the object in
// "Shown" and showing it again must go back to the first state added and not resume, so the slide
// and its end event play a second time.
TEST_F(AnimatorFixture, ShowingTheObjectAgainRestartsTheEntryState) {
  anim->AddState({.name = "SlideIn", .clip = PopClip(0.25f)})
      .AddState({.name = "Shown"})
      .AddTransition({.from = "SlideIn", .to = "Shown", .onClipEnd = true})
      .BindEvent("AnimationEnds", counter, &EventCounter::AnimationEnds);
  engine.RunFrames(20, kFrame60);
  EXPECT_EQ(anim->CurrentStateName(), "Shown");
  badge->SetActive(false);
  engine.RunFrames(5, kFrame60);
  badge->SetActive(true);
  // Checked with no frame run since SetActive: the restart happens inside that call, so the
  // full-size pose left by the first run is not seen.
  EXPECT_EQ(anim->CurrentStateName(), "SlideIn");
  EXPECT_FLOAT_EQ(Scale().x, 0) << "the first frame is written as it is shown";
  engine.RunFrames(20, kFrame60);
  EXPECT_EQ(counter->ends, 2);
}

}  // namespace
}  // namespace plumora
