// The house video: the bird flaps along and drops through a ring of its colour each beat,
// taking the colour of the next ring as it passes, under the game's name; a countdown, a
// skip control and a bar of the video's progress while it plays, a close control at its end.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "common/bird_look.h"
#include "common/color_marks.h"
#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_objects.h"
#include "scenes/ads/house_ads.h"
#include "scenes/kit/bird_picture.h"
#include "scenes/kit/widgets.h"

namespace plumora {

namespace {

using namespace kit;

// ---- the flight ------------------------------------------------------------------------
/// One flap and one ring per beat, in seconds.
constexpr float kBeat = 1.3f;
/// The rings glide left this fast (canvas units a second), so they stand kBeat * kRingSpeed apart.
constexpr float kRingSpeed = 460;
/// Into the beat, the falling bird meets the ring.
constexpr float kRingMeet = 0.8f * kBeat;
/// The bird rises this high above its lowest point after a flap.
constexpr float kFlapHeight = 150;
/// The flight's lowest point drifts up and down this far over four beats, so the rings
/// stand at different heights.
constexpr float kDrift = 110;
constexpr float kBirdX = -170;
constexpr float kBirdSide = 240;
/// After meeting a ring the bird has dropped through it this long later, and takes the
/// next ring's colour.
constexpr float kThrough = 0.2f * kBeat;
/// The rings' size, in the menu's proportion to the bird.
constexpr Vec2 kRingSize{kBirdSide * 1.8f, kBirdSide * 0.675f};
/// A ring is placed while it is this near the stage's centre.
constexpr float kRingReach = 900;
/// A flap turns each wing this far, and back over this share of the beat.
constexpr float kFlapTurn = 50;
constexpr float kFlapShare = 0.22f;

// ---- the layout --------------------------------------------------------------------------
constexpr Vec2 kTopCorner{130, -120};
constexpr float kBadgeSide = 140;
constexpr int kTwinkles = 9;
constexpr std::array<Vec2, kTwinkles> kTwinklesAt{{{140, -700}, {930, -620}, {960, -1340}, {260, -1330},
                                                   {600, -600}, {80, -1060}, {1000, -1000}, {150, -1640}, {700, -1260}}};

float Gravity() { return 8 * kFlapHeight / (kBeat * kBeat); }

/// The height of the flight's lowest point at time `t`.
float Low(float t) { return -90 + kDrift * std::sin(2 * std::numbers::pi_v<float> * t / (4 * kBeat)); }

/// The bird's height at time `t`: a flap at the start of every beat, then a fall.
float FlightHeight(float t) {
  const float into = std::fmod(t, kBeat);
  const float lift = Gravity() * kBeat / 2;
  return Low(t - into) + lift * into - Gravity() * into * into / 2;
}

bool Rewarded(std::string_view placement) { return placement != "video"; }

struct Ring {
  RectTransform* back = nullptr;
  RectTransform* front = nullptr;
};

/// The screen's behaviour: the flight runs on real time; the service tells it how far the
/// video has played.
class HouseAdScreen : public AdScreen {
 public:
  AdScreenControls controls;
  bool rewarded = false;
  std::array<Ring, kColorCount> rings{};
  RectTransform* bird = nullptr;
  std::array<Image*, 2> wings{};
  std::array<float, 2> wingRest{};
  std::array<Image*, kTwinkles> twinkles{};
  Text* countdown = nullptr;
  Image* countdownSweep = nullptr;
  Slider* progress = nullptr;
  Text* tagline = nullptr;
  Text* subline = nullptr;
  GameObject* skip = nullptr;
  GameObject* close = nullptr;

  void ShowProgress(float played, float length) override {
    const float left = std::max(0.0f, length - played);
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds != shownSeconds_) {
      shownSeconds_ = seconds;
      if (countdown != nullptr) countdown->SetText(std::to_string(seconds));
    }
    if (countdownSweep != nullptr) countdownSweep->fillAmount = length > 0 ? left / length : 0;
    if (progress != nullptr) progress->SetValueWithoutNotify(length > 0 ? played / length : 1);
  }

  void ShowEnded() override {
    ended_ = true;
    if (countdown != nullptr) countdown->transform().Parent()->gameObject().SetActive(false);
    if (skip != nullptr) skip->SetActive(false);
    if (close != nullptr) close->SetActive(true);
    if (tagline != nullptr) {
      tagline->SetText("Thanks for watching!");
      tagline->SetColor(GetTheme().highlight);
    }
    if (subline != nullptr) subline->SetText(rewarded ? "Close the video to collect your reward" : "Back to the game");
  }

 protected:
  void Update() override {
    // Escape and Back skip the video, or close it once it has ended; Enter closes it then.
    const bool back = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back);
    if (back && !ended_ && controls.skip) {
      controls.skip();
    } else if ((back || Input::GetKeyDown(Key::Return)) && ended_ && controls.close) {
      controls.close();
    }
    time_ += Time::UnscaledDeltaTime();
    Fly();
  }

 private:
  void Fly() {
    const float y = FlightHeight(time_);
    if (bird != nullptr) bird->anchoredPosition = {kBirdX, y};
    const float into = std::fmod(time_, kBeat) / kBeat;
    const float flap = into < kFlapShare ? kFlapTurn * (1 - into / kFlapShare) : 0;
    // The bird wears the colour of the ring it is flying for.
    const int next = static_cast<int>(std::floor((time_ - kRingMeet - kThrough) / kBeat)) + 1;
    const Color wingColor = GetTheme().colors[static_cast<std::size_t>(next % kColorCount)];
    for (std::size_t w = 0; w < wings.size(); ++w) {
      if (wings[w] == nullptr) continue;
      wings[w]->transform().SetLocalRotation(wingRest[w] + flap);
      wings[w]->SetColor(wingColor);
    }
    // Ring i is met at kRingMeet + i beats; ring slot c shows the nearest ring of colour c.
    const float reachBeats = (kRingReach + kBirdX) / (kRingSpeed * kBeat);
    const int first = std::max(0, static_cast<int>(std::ceil((time_ - kRingMeet) / kBeat - reachBeats)));
    for (int c = 0; c < kColorCount; ++c) {
      const int i = first + ((c - first % kColorCount) + kColorCount) % kColorCount;
      const float meet = kRingMeet + static_cast<float>(i) * kBeat;
      const Vec2 at{kBirdX + kRingSpeed * (meet - time_), FlightHeight(meet)};
      for (RectTransform* half : {rings[static_cast<std::size_t>(c)].back, rings[static_cast<std::size_t>(c)].front}) {
        if (half != nullptr) half->anchoredPosition = at;
      }
    }
    for (std::size_t s = 0; s < twinkles.size(); ++s) {
      const float glow = 0.55f + 0.45f * std::sin(time_ * 2.1f + static_cast<float>(s) * 1.7f);
      if (twinkles[s] != nullptr) twinkles[s]->SetColor(GetTheme().spark.WithAlpha(glow));
    }
  }

  float time_ = 0;
  int shownSeconds_ = -1;
  bool ended_ = false;
};

void AddBackdrop(Engine& engine, Transform& root, HouseAdScreen& screen) {
  const Theme& theme = GetTheme();
  // The video takes every touch: nothing of the game under it can be pressed.
  GameObject* sky = CreateUIObject(engine, "adBackdrop", root, Stretched());
  sky->AddComponent<Image>(ImageDef{.graphic = {.color = theme.sky, .blocksGameInput = true}});
  AddImage(root, "Nebula", At(kCentre, {-160, 120}, {1400, 1200}), "art/scenery/nebula.svg", theme.Of(Colors::Purple).WithAlpha(0.35f));
  for (std::size_t s = 0; s < screen.twinkles.size(); ++s) {
    const float side = 30 + 12 * static_cast<float>(s % 3);
    screen.twinkles[s] = AddImage(root, "Twinkle", At(kTopLeft, kTwinklesAt[s], Square(side)), "art/scenery/sparkle.svg", theme.spark);
  }
}

void AddTitle(Transform& root) {
  const Theme& theme = GetTheme();
  AddLabel(root, "adTitle", At(kTop, {0, -380}, {1000, 200}), "PLUMORA", {.fontSize = 168});
  for (int c = 0; c < kColorCount; ++c) {
    const auto color = static_cast<Colors>(c);
    Image* dot = AddImage(root, "Colour", At(kTop, {-120 + 80.0f * static_cast<float>(c), -512}, Square(56)),
                          "art/ui/color_indicator.svg", theme.Of(color));
    AddImage(dot->transform(), "Mark", Stretched(15), ColorMarkSprite(color));
  }
}

/// The stage: the rings' back halves, the bird, then the front halves, so it flies through.
void AddFlight(Engine& engine, Transform& root, HouseAdScreen& screen) {
  const Theme& theme = GetTheme();
  Transform& stage = CreateUIObject(engine, "adStage", root, At(kCentre, {0, -60}, {1080, 760}))->transform();
  Transform& backs = CreateUIObject(engine, "RingBacks", stage, Stretched())->transform();
  Transform& birdLayer = CreateUIObject(engine, "BirdLayer", stage, Stretched())->transform();
  Transform& fronts = CreateUIObject(engine, "RingFronts", stage, Stretched())->transform();
  for (int c = 0; c < kColorCount; ++c) {
    const Color color = theme.Of(static_cast<Colors>(c));
    const RectTransformDef place = At(kCentre, {kRingReach * 2, 0}, kRingSize);
    screen.rings[static_cast<std::size_t>(c)] = {
        &AddImage(backs, "RingBack", place, "art/course/ring_back.svg", color)->rectTransform(),
        &AddImage(fronts, "RingFront", place, "art/course/ring_front.svg", color)->rectTransform()};
  }
  // The house ad shows the game's own bird, whatever skin the player wears.
  const BirdPicture picture = AddBirdPicture(
      birdLayer, {.name = "adBird", .place = At(kCentre, {kBirdX, 0}, Square(kBirdSide)), .wearsSelectedSkin = false});
  screen.wings = {picture.backWing, picture.frontWing};
  screen.wingRest = {kBackWing.rotation, kFrontWing.rotation};
  screen.bird = picture.body->transform().Parent()->gameObject().GetComponent<RectTransform>();
}

void AddControls(Engine& engine, Transform& root, HouseAdScreen& screen) {
  const Theme& theme = GetTheme();
  Image* tag = AddImage(root, "adTag", At(kTopLeft, kTopCorner, {156, 64}), "art/ui/button_pill.svg", theme.secondary);
  AddLabel(tag->transform(), "Caption", Stretched(), "AD", {.fontSize = theme.fonts.caption});

  GameObject* badge = CreateUIObject(engine, "adCountdown", root, At(kTopRight, {-kTopCorner.x, kTopCorner.y}, Square(kBadgeSide)));
  screen.countdownSweep = AddImage(badge->transform(), "Sweep", Stretched(), "art/ui/color_indicator.svg", theme.highlight,
                                   {.fillMethod = FillMethod::Radial360, .fillOrigin = 2, .preserveAspect = true});
  AddImage(badge->transform(), "Face", Stretched(12), "art/ui/color_indicator.svg", theme.sky);
  screen.countdown = AddLabel(badge->transform(), "adCountdownText", Stretched(), "5", {.fontSize = theme.fonts.label + 6});

  screen.skip = &AddPillButton(root, {.name = "adSkipButton",
                                      .place = At(kTopRight, {-kTopCorner.x - kBadgeSide - 110, kTopCorner.y}, {216, 96}),
                                      .caption = "SKIP",
                                      .face = theme.secondary,
                                      .fontSize = theme.fonts.caption + 4,
                                      .onClick = screen.controls.skip})
                     ->gameObject();
  screen.close = &AddRoundButton(root, {.name = "adCloseButton",
                                        .place = At(kTopRight, {-kTopCorner.x, kTopCorner.y}, Square(kBadgeSide)),
                                        .icon = "art/ui/icon_close.svg",
                                        .face = theme.accent,
                                        .onClick = screen.controls.close})
                      ->gameObject();
  screen.close->SetActive(false);

  screen.tagline = AddLabel(root, "adTagline", At(kBottom, {0, 500}, {1000, 90}), "Tap to flap. Fly through your colour.",
                            {.fontSize = theme.fonts.label});
  screen.subline = AddLabel(root, "adSubline", At(kBottom, {0, 410}, {1000, 70}), "Endless runs and twelve hand-built levels",
                            {.fontSize = theme.fonts.caption, .color = theme.textDim, .bold = false});
  screen.progress = AddSlider(root, {.name = "adProgress", .place = At(kBottom, {0, 150}, {880, 30}), .fill = theme.highlight,
                                     .interactable = false});
}

}  // namespace

AdScreen* BuildHouseAdScreen(Engine& engine, std::string_view placement, const AdScreenControls& controls) {
  GameObject* canvas = CreateCanvas(engine, "HouseAd", CanvasDef{.referenceResolution = kCanvasReference,
                                                                 .matchWidthOrHeight = 0.5f,
                                                                 .sortOrder = kAdScreenSortOrder});
  auto* screen = canvas->AddComponent<HouseAdScreen>();
  screen->controls = controls;
  screen->rewarded = Rewarded(placement);
  Transform& root = canvas->transform();
  AddBackdrop(engine, root, *screen);
  AddTitle(root);
  AddFlight(engine, root, *screen);
  AddControls(engine, root, *screen);
  return screen;
}

}  // namespace plumora
