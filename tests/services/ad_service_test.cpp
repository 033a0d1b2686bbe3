// The ad service's promises, on the desktop's service with the game's house ads: one result
// for each video, at a later frame than the show; readiness; the sound held under a video;
// the banner; and an answer from another thread (as a phone's SDK gives it) taken to the
// main loop.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "platform/ads/ad_service.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/script/input_actions.h"
#include "platform/time/clock.h"
#include "services/ad_scene.h"
#include "services/phone_ad_service.h"

namespace plumora::test {
namespace {

/// What a show's callback heard.
struct Heard {
  int calls = 0;
  std::optional<ShowResult> result;
  // Stays -1 until a callback runs, which cannot pass the check for a frame after the show.
  std::int64_t frame = -1;
};

// The callback writes through a reference, so `heard` must outlive any answer the service may
// still give.
ShowOptions Listen(Heard& heard) {
  return {.resultCallback = [&heard](ShowResult result) {
    ++heard.calls;
    heard.result = result;
    heard.frame = Time::FrameCount();
  }};
}

class AdServiceTest : public AdScene {
 protected:
  /// The still-life scene, which starts no ad manager: the tests start the service.
  void Start(AdSupply supply) {
    // Open builds a new engine, so each Start begins with a service that has loaded nothing.
    // Objects and pointers from before it must not be used after it.
    Open("Empty", supply);
    ads().Initialize("test-game");
  }
};

// How the player ends a video, and what the service must answer.
enum class Ending { WatchAndClose, SkipButton, EscapeKey, NotShown };

TEST_F(AdServiceTest, EveryVideoAnswersOnceOnALaterFrameAndNeverInsideTheShow) {
  const struct {
    AdSupply supply;
    Ending ending;
    ShowResult expected;
  } cases[] = {
      {AdSupply::Ready, Ending::WatchAndClose, ShowResult::Finished},
      {AdSupply::Ready, Ending::SkipButton, ShowResult::Skipped},
      {AdSupply::Ready, Ending::EscapeKey, ShowResult::Skipped},
      {AdSupply::None, Ending::NotShown, ShowResult::Failed},
      {AdSupply::Fail, Ending::NotShown, ShowResult::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    Start(c.supply);
    Seconds(1.1);  // loaded
    Heard heard;
    // Taken before the show, because the answer's frame must be strictly greater than the one the
    // show was asked in.
    const std::int64_t asked = Time::FrameCount();
    ads().Show("video", Listen(heard));
    EXPECT_EQ(heard.calls, 0) << "answered inside the show";
    EXPECT_EQ(OnScreen("adSkipButton"), c.ending != Ending::NotShown);
    switch (c.ending) {
      case Ending::WatchAndClose:
        // With a video of five seconds this stops half a second short of the end, where no close
        // control may be offered yet. WatchToTheEnd then waits out the rest.
        Seconds(4.5);
        EXPECT_FALSE(OnScreen("adCloseButton")) << "closable before its end";
        EXPECT_EQ(heard.calls, 0);
        ASSERT_TRUE(WatchToTheEnd());
        break;
      case Ending::SkipButton:
        Seconds(2);
        ASSERT_TRUE(SkipIt());
        break;
      case Ending::EscapeKey:
        Seconds(2);
        actions().TapKey(Key::Escape);
        Frames(2);
        break;
      case Ending::NotShown:
        Frames();
        break;
    }
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.result, c.expected);
    EXPECT_GT(heard.frame, asked);
    EXPECT_FALSE(ads().IsShowing());
    EXPECT_EQ(engine().Find("HouseAd"), nullptr) << "the screen stays after the video";
    // Longer than a whole video: a video skipped after two seconds would reach its natural end
    // within this wait, and a second answer from that end would be counted.
    Seconds(6);
    EXPECT_EQ(heard.calls, 1) << "answered twice";
  }
}

TEST_F(AdServiceTest, ASecondShowBeforeTheFirstHasAnsweredFailsAndLeavesTheFirstPlaying) {
  Start(AdSupply::Ready);
  Seconds(1.1);
  Heard first;
  Heard second;
  ads().Show("revive", Listen(first));
  Frames();
  ads().Show("doublecoins", Listen(second));
  // The refusal keeps the same rule as a real answer: nothing inside the show, then Failed at the
  // next frame.
  EXPECT_EQ(second.calls, 0);
  Frames();
  EXPECT_EQ(second.result, ShowResult::Failed);
  EXPECT_TRUE(OnScreen("adSkipButton"));
  ASSERT_TRUE(WatchToTheEnd());
  EXPECT_EQ(first.result, ShowResult::Finished);
  // Checked again after the first video has ended, so that its end cannot have answered the
  // refused show as well.
  EXPECT_EQ(second.calls, 1);
}

TEST_F(AdServiceTest, AVideoIsReadyOnceStartedAndLoadedAndNotWhileOneShows) {
  Open("Empty");
  EXPECT_FALSE(ads().IsReady());
  // An empty ID logs an error and leaves the service unstarted, and the later call with a real ID
  // still starts it.
  ads().Initialize("");
  EXPECT_EQ(Log::Count(LogLevel::Error, "ads: no game ID to start the ad service with; no ads will show"), 1);
  EXPECT_FALSE(ads().IsInitialized());
  ads().Initialize("test-game");
  // The two waits bracket the one-second load: 0.9 is too early, 0.9 + 0.2 = 1.1 is past it.
  Seconds(0.9);
  EXPECT_FALSE(ads().IsReady()) << "ready before it has loaded";
  Seconds(0.2);
  EXPECT_TRUE(ads().IsReady());
  EXPECT_TRUE(ads().IsReady("banner"));
  EXPECT_FALSE(ads().IsReady(""));
  // No callback is given here; the show must work without one.
  ads().Show("video", {});
  EXPECT_FALSE(ads().IsReady());
  ASSERT_TRUE(SkipIt());
  EXPECT_FALSE(ads().IsReady()) << "the next video loads first";
  Seconds(1.1);
  EXPECT_TRUE(ads().IsReady());

  for (const AdSupply supply : {AdSupply::None, AdSupply::Fail}) {
    Start(supply);
    Seconds(1.1);
    // Fail and None differ only before the show: Fail reports a video as ready, None does not, and
    // a show ends as Failed with either.
    EXPECT_EQ(ads().IsReady(), supply == AdSupply::Fail) << "a failing service has ads it cannot play";
  }
}

TEST_F(AdServiceTest, TheGamesSoundHoldsUnderAVideoAndGoesOnAfterIt) {
  Start(AdSupply::Ready);
  // Created after Start, since the engine Start builds would not hold an earlier object.
  GameObject* player = engine().CreateObject("Player");
  auto* music = player->AddComponent<AudioSource>(AudioSourceDef{.clip = &AudioClips::Get("gameMusic"), .loop = true});
  music->Play();
  const AudioClip& ping = AudioClips::Get("ui_sound");
  Seconds(1.1);
  ads().Show("video", {});
  Frames();
  EXPECT_EQ(sound().Count(AudioEventType::SourcePaused, "gameMusic"), 1);
  // Read after the frame in which the pause was recorded, so the music's position can be compared
  // for exact equality a second later.
  const float held = music->Time();
  // A one-shot asked for under the video is dropped, not kept for later: after the skip a second
  // request brings the count to 1, not 2.
  AudioSource::PlayClipAtPoint(&ping, {});
  Seconds(1);
  EXPECT_EQ(music->Time(), held) << "the music went on under the video";
  EXPECT_EQ(sound().Count(AudioEventType::OneShot, "ui_sound"), 0);
  ASSERT_TRUE(SkipIt());
  EXPECT_EQ(sound().Count(AudioEventType::SourceResumed, "gameMusic"), 1);
  AudioSource::PlayClipAtPoint(&ping, {});
  EXPECT_EQ(sound().Count(AudioEventType::OneShot, "ui_sound"), 1);
  // The resumed music needs a frame to move on from the held position.
  Frames();
  EXPECT_GT(music->Time(), held);
}

TEST_F(AdServiceTest, TheBannerShowsOnceLoadedStaysThroughSceneLoadsAndGoesWhenHidden) {
  Start(AdSupply::Ready);
  ads().ShowBanner("banner");
  Frames();
  EXPECT_FALSE(OnScreen("adBanner")) << "shown before it loaded";
  Seconds(1.1);
  // Asked for again after loading, so the test does not depend on the early request being
  // remembered.
  ads().ShowBanner("banner");
  Frames();
  EXPECT_TRUE(OnScreen("adBanner"));
  LoadScene("Gallery");
  EXPECT_TRUE(OnScreen("adBanner"));
  ads().HideBanner();
  Frames();
  EXPECT_FALSE(OnScreen("adBanner"));

  Start(AdSupply::Fail);
  Seconds(1.1);
  ads().ShowBanner("banner");
  Frames();
  EXPECT_FALSE(OnScreen("adBanner"));
  EXPECT_EQ(Log::Count(LogLevel::Warning, "ads: the banner of \"banner\" could not be shown"), 1);
}

/// A phone SDK plays its video elsewhere and answers from its own thread.
class ThreadedAdService : public PhoneAdService {
 public:
  ~ThreadedAdService() override {
    // Joined here, before the base part is destroyed, because the thread calls Complete on this
    // object. A std::thread destroyed while joinable would also end the program; the check covers
    // a service that never showed anything.
    if (sdk_.joinable()) sdk_.join();
  }
  // Set after both calls to Complete, so whoever sees it true knows that both answers have been
  // given.
  std::atomic<bool> answered{false};

 protected:
  void StartShow(std::string_view) override {
    // Assigning over a thread that is still joinable ends the program, so one object can take only
    // one show.
    sdk_ = std::thread([this] {
      Complete(ShowResult::Finished);
      Complete(ShowResult::Skipped);  // a second answer is not heard
      answered = true;
    });
  }

 private:
  std::thread sdk_;
};

TEST(AdServiceThreads, AnAnswerFromTheSdksThreadIsHeardOnTheMainLoop) {
  Engine engine;
  auto& ads = engine.AddModule<ThreadedAdService>();
  engine.Frame(0.02);
  // Empty until the callback runs, so the comparison with this thread's ID also fails when nothing
  // was heard.
  std::optional<std::thread::id> heardOn;
  int calls = 0;
  ads.Show("video", {.resultCallback = [&](ShowResult result) {
    EXPECT_EQ(result, ShowResult::Finished);
    heardOn = std::this_thread::get_id();
    ++calls;
  }});
  while (!ads.answered) std::this_thread::yield();
  // `calls` is a plain int: the callback is meant to run only inside Frame on this thread, so the
  // count needs no lock.
  EXPECT_EQ(calls, 0) << "heard on the SDK's thread";
  engine.Frame(0.02);
  EXPECT_EQ(heardOn, std::this_thread::get_id());
  // A further frame gives the second answer, Skipped, its chance to arrive; the count must stay at
  // 1.
  engine.Frame(0.02);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace plumora::test
