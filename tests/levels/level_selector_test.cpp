// The level selector on the real "LevelSelector" scene, built from the shipped catalogue.
#include <gtest/gtest.h>

#include <string>

#include "common/settings_keys.h"
#include "levels/level_scene.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"

namespace plumora::test {
namespace {

// A button is an object named "ClickedOnLevelButton." plus the zero-based level id, and its look
// is read from which of its four children is active. Open() loads the scene anew, so a test that
// changes the store calls it again before looking.
class Selector : public LevelScene {
 protected:
  void Open() { Load("LevelSelector"); }
  GameObject& Button(int id) { return Object("ClickedOnLevelButton." + std::to_string(id)); }
  /// How a level's button shows: "done", "open", "video" or "locked".
  std::string Look(int id) {
    Transform& b = Button(id).transform();
    // The order decides when several children are active: done wins over video, and video over
    // locked. "?" matches no expected look, so a button with none of the four active fails its
    // test.
    if (b.Child(1).gameObject().ActiveSelf()) return "done";
    if (b.Child(3).gameObject().ActiveSelf()) return "video";
    if (b.Child(2).gameObject().ActiveSelf()) return "locked";
    return b.Child(0).gameObject().ActiveSelf() ? "open" : "?";
  }
  std::string Number(int id) { return Button(id).transform().Child(0).gameObject().GetComponent<Text>()->GetText(); }
};

TEST_F(Selector, AFreshGameOffersLevelOneForAVideoAndLocksTheRest) {
  Open();
  EXPECT_EQ(Look(0), "open");
  EXPECT_EQ(Number(0), "0");
  EXPECT_EQ(Look(1), "video");
  // Twelve levels, ids 0 to 11. With 0 open and 1 on offer, the other ten have to be locked.
  for (int id = 2; id < 12; ++id) EXPECT_EQ(Look(id), "locked") << id;
  EXPECT_EQ(Log::Count(LogLevel::Info, "Level ID Ad: 1"), 1);
}

TEST_F(Selector, FinishingALevelUnlocksTheNextOnTheNextDisplay) {
  Open();
  // LevelDone(0) is followed by a fresh Open() because the unlock happens when the selector is
  // built: level 1 opens, the video offer moves on to 2, and the stored string then holds a 1 for
  // ids 0 and 1.
  store().LevelDone(0);
  Open();
  EXPECT_EQ(Look(0), "done");
  EXPECT_EQ(Look(1), "open");
  EXPECT_EQ(Number(1), "1");
  EXPECT_EQ(Look(2), "video");
  EXPECT_EQ(StoredSettings::Get(keys::levelIdAd), 2);
  EXPECT_EQ(store().unlockedLevels, "110000000000");
  // A chain: finishing 1 and 2 in turn unlocks one level per display.
  store().LevelDone(1);
  Open();
  EXPECT_EQ(Look(2), "open");
  EXPECT_EQ(Look(3), "video");
}

TEST_F(Selector, AnUnlockByVideoBeforeTheLevelBeforeItIsFinishedUnlocksNothingMoreLater) {
  Open();
  // What the unlock video does: the offered level unlocked, the counter on.
  store().UnlockLevel(1);
  StoredSettings::Set(keys::levelIdAd, 2);
  store().LevelDone(0);
  Open();
  EXPECT_EQ(Look(1), "open");
  EXPECT_EQ(Look(2), "video");
  // Still two unlocked: level 1 was already open when 0 was finished, so the display has nothing
  // to add and level 2 stays on offer.
  EXPECT_EQ(store().unlockedLevels, "110000000000");
}

TEST_F(Selector, TheButtonsStandInRowsOfThree) {
  Open();
  for (int id = 0; id < 7; ++id) {
    const auto* rect = Button(id).GetComponent<RectTransform>();
    // Worked for id 5: column 2, row 5 / 3 = 1, so the anchor is (1, 1) and the position (-100,
    // -360). The outer columns are moved 100 inwards from the edges, the middle one not at all.
    const int column = id % 3;
    EXPECT_EQ(rect->anchorMin, (Vec2{0.5f * static_cast<float>(column), 1})) << id;
    EXPECT_EQ(rect->anchorMax, rect->anchorMin) << id;
    const float x = column == 0 ? 100.0f : column == 1 ? 0.0f : -100.0f;
    EXPECT_EQ(rect->anchoredPosition, (Vec2{x, -180.0f * static_cast<float>(id / 3 + 1)})) << id;
  }
}

TEST_F(Selector, ALockedLevelIgnoresATapAndAnUnlockedOneStartsFromItsDescription) {
  Open();
  Click("ClickedOnLevelButton.5");
  EXPECT_FALSE(Shown("descriptionLevelPanel"));
  Click("ClickedOnLevelButton.0");
  ASSERT_TRUE(Shown("descriptionLevelPanel"));
  EXPECT_EQ(TextOf("descriptionLevel"), store().levels[0].levelDescription);
  Click("DeactivateDescriptionPanel");
  EXPECT_FALSE(Shown("descriptionLevelPanel"));
  Click("ClickedOnLevelButton.0");
  Time::SetTimeScale(0);  // as a finished level leaves it
  // Starting the level has to set the time scale back to 1, or the new run would stand still. The
  // scene it loads is named after the level id, "0".
  Click("okButton");
  EXPECT_EQ(engine().ActiveScene(), "0");
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(store().currentPlayingLevel, 0);
}

}  // namespace
}  // namespace plumora::test
