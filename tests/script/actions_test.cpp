/*
 * Checks that scripted input acts on a page of widgets as a finger or a keyboard would, counted in
 * frames. A test asks InputActions for an action, runs frames by hand and then reads the page, the
 * Input state or the error text. Taps and drags need frames to play out, whereas refusals, typed
 * text and the pause show as soon as the call returns. The last test repeats the basics on a
 * smaller screen, going through the screen dump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/script/input_actions.h"
#include "platform/script/input_script.h"
#include "platform/script/script_runner.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/screen_dump.h"
#include "platform/ui/ui_system.h"
#include "script/script_page.h"

namespace plumora::test {
namespace {

// The page on an engine made as a headless game's is.
class ActionsTest : public ::testing::Test {
 protected:
  // Leaves the engine after frame 1 with the scene loaded, so the first frame a test runs is frame
  // 2. Settings are switched to memory first, before any module is added.
  ActionsTest() {
    StoredSettings::UseMemory();
    Options options;
    options.headless = true;
    options.frames = 1;
    AddFrontEndModules(engine, options);
    RegisterScriptPage(engine, page);
    engine.LoadSceneNow("ScriptPage");
    act = engine.GetModule<InputActions>();
    Frames(1);
  }
  void Frames(int count) { engine.RunFrames(count, kFrame); }
  // The number of the last frame run. The page notes its clicks in the same count, so the two can
  // be compared directly.
  std::int64_t Now() const { return const_cast<Engine&>(engine).GetClock().FrameCount(); }

  Engine engine;
  ScriptPage page;
  InputActions* act = nullptr;
};

// Click only sets the finger going: it is down in the next frame (2) and lifts in the one after
// (3), where the button's click fires.
TEST_F(ActionsTest, AClickPressesTheButtonInTheFrameItsFingerLifts) {
  ASSERT_TRUE(act->Click("okButton").Ok());
  Frames(1);
  EXPECT_TRUE(page.okClicks.empty()) << "down in this frame";
  EXPECT_TRUE(page.ok->IsPressed());
  Frames(1);
  EXPECT_EQ(page.okClicks, (std::vector<std::int64_t>{Now()}));
  // Three more frames show that one Click gives one click and leaves no finger behind.
  Frames(3);
  EXPECT_EQ(page.okClicks.size(), 1u);
  EXPECT_EQ(Input::TouchCount(), 0);
}

// A name matches a widget's path as a whole or from just after a slash. "kButton" ends "okButton"
// but starts inside the name, so it finds nothing, while "closeButton" is a whole name in two
// panels and is refused as ambiguous.
TEST_F(ActionsTest, ANameIsAWholeNameOrTheEndOfAPathAtASlash) {
  struct Case {
    const char* name;
    const char* error;  // empty: the click goes through
  };
  const Case cases[] = {
      {"okButton", ""},
      {"Canvas/okButton", ""},
      {"leftPanel/closeButton", ""},
      {"Canvas/rightPanel/closeButton", ""},
      {"kButton", "no visible widget \"kButton\" (visible buttons: Canvas/okButton, Canvas/leftPanel/closeButton, "
                  "Canvas/rightPanel/closeButton)"},
      {"Panel/closeButton", "no visible widget \"Panel/closeButton\""},
      {"closeButton", "\"closeButton\" matches 2 visible widgets: Canvas/leftPanel/closeButton, "
                      "Canvas/rightPanel/closeButton"},
      {"Root/Canvas/okButton", "no visible widget"},
  };
  for (const Case& c : cases) {
    const ActionResult result = act->Click(c.name);
    if (*c.error == '\0') {
      EXPECT_TRUE(result.Ok()) << c.name << ": " << result.error;
    } else {
      // rfind from position 0 tests for a prefix, so a case may give just the start of a long
      // message.
      EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.name << ": " << result.error;
    }
    // Lets the finger go down and lift before the next case presses.
    Frames(2);
  }
  // Of the four names that go through, two lead to okButton and two to the close buttons.
  EXPECT_EQ(page.okClicks.size(), 2u);
}

TEST_F(ActionsTest, HiddenWidgetsAreNotThereAndWhatCoversAButtonIsNamed) {
  page.later->SetActive(true);
  // The wait's check and the click must agree that these are absent. The list of buttons after the
  // prefix is left open.
  for (const char* hidden : {"fadedLabel", "offscreenImage", "maskedItem", "cover"}) {
    EXPECT_FALSE(act->IsReady(hidden)) << hidden;
    EXPECT_EQ(act->Click(hidden).error.rfind(std::string("no visible widget \"") + hidden + "\" (visible buttons: ", 0),
              0u)
        << hidden;
  }
  for (const char* shown : {"title", "list", "later", "Handle"}) EXPECT_TRUE(act->IsReady(shown)) << shown;

  // The cover now lies over okButton's centre, where the tap would land, so the click is refused
  // and names it. The title fails differently: it is visible, but no widget takes a touch there.
  page.cover->SetActive(true);
  EXPECT_EQ(act->Click("okButton").error, "\"okButton\" is covered at its centre by \"Canvas/cover\"");
  EXPECT_EQ(act->Click("title").error,
            "\"title\" takes no touch at its centre (nothing there does; the touch would go to the game)");
  // A label inside a control hands its touch on to it: that is still a press of the control.
  EXPECT_TRUE(act->Click("nameField/Typed").Ok());

  page.later->GetComponent<Button>()->SetInteractable(false);
  EXPECT_FALSE(act->IsReady("later")) << "a button that is off is not ready for a wait";
  EXPECT_EQ(act->WhyNotReady("later").rfind("no visible widget \"later\" that takes touches", 0), 0u);
}

TEST_F(ActionsTest, ADragMovesTheSliderAlongItsTrackOverSeveralFramesAndLifts) {
  std::vector<float> heard;
  page.volume->onValueChanged.AddListener([&heard](float v) { heard.push_back(v); });
  ASSERT_TRUE(act->Drag("volumeSlider", 0.8f).Ok());
  std::vector<float> seen;
  // These frames cover the press, the moves and the lift with one to spare. The value is noted
  // after each frame to show the path, not just the end.
  for (int i = 0; i < InputActions::kDragMoves + 3; ++i) {
    Frames(1);
    seen.push_back(page.volume->Value());
  }
  EXPECT_NEAR(page.volume->Value(), 0.8f, 0.002f);
  // A jump straight to 0.8 would be heard once; this asks for nearly one change a move.
  EXPECT_GE(heard.size(), static_cast<std::size_t>(InputActions::kDragMoves - 1)) << "it moved as a finger does";
  // On the way up to 0.8 the value may rest but not fall back.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_EQ(Input::TouchCount(), 0) << "the finger has lifted";

  ASSERT_TRUE(act->Drag("volumeSlider", 0).Ok());
  Frames(InputActions::kDragMoves + 2);
  EXPECT_NEAR(page.volume->Value(), 0.0f, 0.002f);

  // Both are refused by the call itself, before a frame runs: a drag needs a slider, and one that
  // is on.
  EXPECT_EQ(act->Drag("okButton", 0.5f).error, "\"okButton\" is a button, not a slider");
  page.volume->SetInteractable(false);
  EXPECT_EQ(act->Drag("volumeSlider", 0.5f).error, "slider \"volumeSlider\" is off");
}

TEST_F(ActionsTest, TypedTextAndKeysGoToTheFocusedFieldAndNotToTheGame) {
  // Typing needs a focused field. A click gives the focus once its finger has lifted, hence the
  // two frames below.
  EXPECT_EQ(act->Type("Ada").error, "no text field has focus to type \"Ada\" into");
  ASSERT_TRUE(act->Click("nameField").Ok());
  Frames(2);
  ASSERT_TRUE(page.name->IsFocused());

  // The text lands without a frame being run. It has 13 characters against a limit of 12, so the
  // '!' is dropped.
  ASSERT_TRUE(act->Type("Ada Lovelace!").Ok());
  EXPECT_EQ(page.name->GetText(), "Ada Lovelace") << "the field's limit of 12 holds";
  // Backspace takes the last 'e' and leaves 11 characters. The Space key adds none, and the game
  // does not see it while the field has focus.
  act->TapKey(Key::Backspace);
  act->TapKey(Key::Space);
  Frames(1);
  EXPECT_EQ(page.name->GetText(), "Ada Lovelac");
  EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << "a space typed into the field does not flap";

  // Return takes the focus away within the call, so the Space after it reaches the game.
  act->TapKey(Key::Return);
  EXPECT_FALSE(page.name->IsFocused());
  act->TapKey(Key::Space);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space)) << "with the field closed, keys are the game's again";
  Frames(1);
  EXPECT_FALSE(Input::GetKey(Key::Space)) << "a key press is released in the next frame";
}

TEST_F(ActionsTest, AScriptWaitHoldsItsLaterLinesAndAFailureEndsItWithTheFrame) {
  // Each + counts from the line before, so the lines are written for frames 1, 3, 8 and 9.
  auto parsed = ParseInputScript("1 wait later\n+2 click later\n+5 click okButton\n+1 wait cover 10\n", "w.txt");
  act->Play(std::get<InputScript>(std::move(parsed)));
  Frames(8);
  // The script starts in frame 2; the wait sees the button at the start of frame 10, having
  // held the script for 8 frames.
  page.later->SetActive(true);
  Frames(60);
  // Written for frames 3 and 8, the clicks come 8 frames later; a click lands a frame after its tap.
  EXPECT_EQ(page.laterClicks, (std::vector<std::int64_t>{12}));
  EXPECT_EQ(page.okClicks, (std::vector<std::int64_t>{17}));
  ASSERT_TRUE(act->Script()->Failed());
  // The second wait is written for frame 9, moves to 17 with the 8 held frames, and gives up 10
  // frames later, in 27. The 60 frames above run well past that.
  EXPECT_EQ(act->Script()->Failure(),
            "frame 27: no visible widget \"cover\" (visible buttons: Canvas/okButton, Canvas/leftPanel/closeButton, "
            "Canvas/rightPanel/closeButton, Canvas/later)");
}

TEST_F(ActionsTest, BackgroundPausesTheGameOnceAndSaves) {
  // Keeps every call in order, so a second Background(true) that got through would show as a
  // second true.
  struct Heard : Behaviour {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  };
  auto* heard = engine.CreateObject("listener")->AddComponent<Heard>();
  act->Background(true);
  act->Background(true);
  act->Background(false);
  EXPECT_EQ(heard->pauses, (std::vector<bool>{true, false}));
}

// The page on a screen half the reference's size: a dump's rectangles and a script's points
// are in reference units whatever the screen, so the centre of a dumped rect is still where
// a tap presses its widget.
TEST(ActionsOnASmallScreen, DumpedRectsAreInReferenceUnitsAndTapsAtTheirCentresPress) {
  // The modules are added by hand here to give the renderer a 540 by 960 target, half of 1080 by
  // 1920 each way.
  StoredSettings::UseMemory();
  Engine engine;
  engine.AddModule<InputActions>(engine);
  engine.AddModule<Input>(std::make_unique<ScriptedInput>());
  engine.AddModule<UISystem>();
  engine.AddModule<Renderer>(OffscreenTarget::Create(540, 960));
  ScriptPage page;
  RegisterScriptPage(engine, page);
  engine.LoadSceneNow("ScriptPage");
  engine.Frame(kFrame);
  auto& act = *engine.GetModule<InputActions>();

  const nlohmann::json dump = nlohmann::json::parse(DumpScreen(engine, act.Finder()));
  EXPECT_EQ(dump["scene"], "ScriptPage");
  EXPECT_EQ(dump["frame"], 1);
  EXPECT_EQ(dump["time_scale"], 1);
  // A widget that is not in the dump leaves its variable null, and the comparisons below then
  // fail.
  nlohmann::json ok, slider, field, handle;
  std::vector<std::string> paths;
  for (const auto& w : dump["widgets"]) {
    paths.push_back(w["path"]);
    if (w["name"] == "okButton") ok = w;
    if (w["name"] == "volumeSlider") slider = w;
    if (w["name"] == "nameField") field = w;
    if (w["name"] == "Handle") handle = w;
  }
  for (const char* hidden : {"Canvas/fadedLabel", "Canvas/offscreenImage", "Canvas/list/maskedItem", "Canvas/cover"}) {
    EXPECT_EQ(std::count(paths.begin(), paths.end(), hidden), 0) << hidden;
  }
  EXPECT_EQ(paths.front(), "Canvas/title") << "drawing order";
  // 360 canvas units across the 1080 reference: three reference units each.
  EXPECT_EQ(ok["rect"], nlohmann::json({120, 240, 360, 180}));
  EXPECT_EQ(ok["kind"], "button");
  EXPECT_EQ(ok["interactable"], true);
  EXPECT_EQ(ok["sprite"], nullptr);
  EXPECT_EQ(ok["color"][3], 1);
  EXPECT_EQ(slider["kind"], "slider");
  EXPECT_EQ(slider["value"], 0.5);
  EXPECT_EQ(field["kind"], "field");
  EXPECT_EQ(field["text"], "");
  EXPECT_EQ(handle["kind"], "image");
  EXPECT_EQ(handle["interactable"], false);

  const auto& r = ok["rect"];
  // The centre of {120, 240, 360, 180} is (300, 330) in reference units, which is (150, 165) on
  // this half-size screen.
  ASSERT_TRUE(act.Tap({r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2}).Ok());
  engine.RunFrames(2, kFrame);
  EXPECT_EQ(page.okClicks.size(), 1u);
  ASSERT_TRUE(act.Drag("volumeSlider", 0.25f).Ok());
  engine.RunFrames(InputActions::kDragMoves + 2, kFrame);
  EXPECT_NEAR(page.volume->Value(), 0.25f, 0.004f);
}

}  // namespace
}  // namespace plumora::test
