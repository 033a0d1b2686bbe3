/*
 * Drives a slider with scripted finger strokes and direct setter calls, then checks its value, the
 * notifications it sent and where its fill and handle ended up. MakeSlider builds the widget tree,
 * hands its parts to the slider and records each notified value in a vector shared by the whole
 * test, so the vector shows both what was reported and what stayed silent. Expected numbers follow
 * from the track being 1000 pixels long.
 */
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace plumora::test {
namespace {

// The track runs from x = 40 to x = 1040 (1000 pixels) at y = 960.
constexpr float kTrackStart = 40;
constexpr float kTrackY = 960;

// Shares outside 0..1 are allowed and give points beyond the track's ends: 1.3 is x = 1340 and
// -0.2 is x = -160.
Vec2 AtShare(float t) { return {kTrackStart + 1000 * t, kTrackY}; }

class SliderTest : public UITest {
 protected:
  // A slider as the settings panel has it: a track image, a fill area with the fill and a
  // handle area with the knob.
  Slider* MakeSlider(SliderDef def, RectTransformDef where = {.sizeDelta = {1000, 40}}) {
    GameObject* root = Panel("Slider", where);
    GameObject* fill = Panel("Fill", {.sizeDelta = {0, 0}}, Widget("Fill Area", Stretched(), root));
    GameObject* knob = Panel("Handle", {.sizeDelta = {40, 0}}, Widget("Handle Area", Stretched(), root));
    fillRect = fill->GetComponent<RectTransform>();
    // The parts have to exist before the component is added, since the definition carries pointers
    // to them. Any such pointers the caller put in are overwritten.
    def.fillRect = fillRect;
    def.handleRect = knob->GetComponent<RectTransform>();
    def.selectable.targetGraphic = knob->GetComponent<Image>();
    Slider* slider = root->AddComponent<Slider>(def);
    // Attached after the slider exists, so the vector holds only changes made from here on.
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    return slider;
  }

  RectTransform* fillRect = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressingJumpsToTheFingerAndDraggingFollowsItSnappedToWholeNumbers) {
  Slider* slider = MakeSlider({.minValue = 0, .maxValue = 10, .wholeNumbers = true});
  // The raw values are 3.4, 3.6, 7.6, 13 and -2, which round or clamp to 3, 4, 8, 10 and 0. The
  // drag keeps its hold on the slider even when the finger leaves the track.
  Stroke(AtShare(0.34f), {AtShare(0.36f), AtShare(0.76f), AtShare(1.3f), AtShare(-0.2f)});
  EXPECT_EQ(values, (std::vector<float>{3, 4, 8, 10, 0}));
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, WithoutWholeNumbersTheValueIsTheShareOfTheRange) {
  Slider* slider = MakeSlider({.minValue = -1, .maxValue = 3});
  // A quarter of the range of 4 above -1 is 0, and 0.625 of it gives 1.5.
  Stroke(AtShare(0.25f));
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  Stroke(AtShare(0.625f));
  EXPECT_FLOAT_EQ(slider->Value(), 1.5f);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.625f);
}

TEST_F(SliderTest, PressingTheHandleKeepsItUnderTheFingerInsteadOfJumping) {
  Slider* slider = MakeSlider({.minValue = 0, .maxValue = 10, .value = 5});
  // The finger lands 10 right of the knob's centre at 540 and that offset is kept, so at 650 the
  // centre is at 640 and the value is 600 / 1000 * 10 = 6. The press alone reports nothing; a jump
  // would have reported 5.1 first.
  Stroke({550, kTrackY}, {{650, kTrackY}});  // the knob spans 520..560
  EXPECT_EQ(values, (std::vector<float>{6}));
  EXPECT_FLOAT_EQ(slider->Value(), 6);
}

TEST_F(SliderTest, TheFillAndHandleShowTheValue) {
  Slider* slider = MakeSlider({.value = 0.6f});
  EXPECT_FLOAT_EQ(fillRect->CanvasRect().Width(), 600);
  EXPECT_FLOAT_EQ(fillRect->CanvasRect().min.x, kTrackStart);
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fillRect->CanvasRect().Width(), 250);
  // The path repeats the object names given in MakeSlider, so renaming them there breaks this
  // lookup.
  const UIRect knob = slider->gameObject().transform().Find("Handle Area/Handle")->gameObject().GetComponent<RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(knob.Center().x, AtShare(0.25f).x);
}

TEST_F(SliderTest, ANonInteractableSliderIsACountdownBarTheGameFills) {
  Slider* slider = MakeSlider({.selectable = {.interactable = false}});
  Stroke(AtShare(0.8f), {AtShare(0.9f)});
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_TRUE(values.empty());
  slider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(fillRect->CanvasRect().Width(), 400);
  // Turning interaction off blocks touches but not SetValue, and it greys the target graphic,
  // which is the knob's image.
  EXPECT_EQ(slider->TargetGraphic()->Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(SliderTest, ListenersHearOnlyRealChanges) {
  Slider* slider = MakeSlider({.minValue = 0, .maxValue = 1});
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValueWithoutNotify(0.7f);  // a stored volume shown at start-up
  slider->SetValue(2);                  // clamped to the maximum
  slider->SetRange(0, 0.5f);            // the value moves inside the new range
  // The repeated 0.5 and the silent 0.7 leave no entry. The request for 2 is reported as the
  // clamped 1, and shrinking the range reports 0.5 because it moved the value.
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 0.5f}));
}

TEST_F(SliderTest, EachDirectionMeasuresFromItsOwnStart) {
  struct Case {
    SliderDirection direction;
    float value;
  };
  const Case cases[] = {
      {SliderDirection::LeftToRight, 0.25f},
      {SliderDirection::RightToLeft, 0.75f},
      {SliderDirection::BottomToTop, 0.75f},
      {SliderDirection::TopToBottom, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    Slider* slider = MakeSlider({.direction = c.direction}, {.sizeDelta = {400, 400}});  // 340..740 x 760..1160
    // The point is 100 of 400 from the left and 300 of 400 from the bottom, so the shares are 0.25
    // and 0.75, and the reversed directions get the complement.
    Stroke({440, 1060});
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    // The next slider is made at the same place, so this one is removed first to keep it from
    // taking the next press.
    engine.Destroy(&slider->gameObject());
    Frame();
  }
}

}  // namespace
}  // namespace plumora::test
