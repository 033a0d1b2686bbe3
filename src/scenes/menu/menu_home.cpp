// The main screen of the menu and the sky behind it.
#include <memory>
#include <string>

#include "common/bird_look.h"
#include "common/color_marks.h"
#include "menus/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/bird_picture.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/widget_follower.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/menu_parts.h"

namespace plumora::menu_scene {

using namespace kit;

namespace {

/// The high-score line's text size: what the counting display ends on for a short number,
/// so the line keeps its size after a celebration.
constexpr int kHighscoreFontSize = 50;
/// The bird picture's side: a skin's body picture, as big as the screen makes it read well.
constexpr float kBirdSide = 300;

/// A looping tween that plays forever on real time.
void AddLoop(GameObject& object, AnimatedProperty property, AnimValue rest, AnimValue peak, float seconds) {
  auto* animator = object.AddComponent<Animator>();
  // Unscaled time keeps the loop moving even when the game's time scale is zero.
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  // The first and last keys hold the same value, so the clip restarts without a jump. For the
  // bird's 2.4 second loop, y goes from -10 to 16 at 1.2 seconds and is back at -10 at 2.4.
  const AnimationClip clip = AnimationClip(seconds).AddTrack(
      {.property = property,
       .keys = {{.time = 0, .value = rest},
                {.time = seconds / 2, .value = peak, .ease = Ease::EaseInOut},
                {.time = seconds, .value = rest, .ease = Ease::EaseInOut}}});
  animator->AddState({.name = "Loop", .clip = clip, .loop = true});
}

/// The celebration of a new best: the line swells twice and settles.
void AddCelebration(GameObject& line) {
  auto* animator = line.AddComponent<Animator>();
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  // Peaks at 1.3 and then at a smaller 1.2, with a dip to 1.05 between them. It must end at scale
  // 1: Idle has no clip of its own to bring the line back to its normal size.
  const AnimationClip swell = AnimationClip(1.2f).AddTrack(
      {.property = AnimatedProperty::LocalScale,
       .keys = {{.time = 0, .value = Vec3{1, 1, 1}},
                {.time = 0.25f, .value = Vec3{1.3f, 1.3f, 1}, .ease = Ease::EaseOut},
                {.time = 0.55f, .value = Vec3{1.05f, 1.05f, 1}, .ease = Ease::EaseInOut},
                {.time = 0.8f, .value = Vec3{1.2f, 1.2f, 1}, .ease = Ease::EaseOut},
                {.time = 1.2f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseInOut}}});
  // The line rests in Idle until the trigger fires, and returns there by itself when the clip
  // ends, ready for another best. The trigger is matched by its text, so renaming it here means
  // renaming it where it is fired.
  animator->AddState({.name = "Idle"})
      .AddState({.name = "Celebrate", .clip = swell})
      .AddTransition({.to = "Celebrate", .trigger = "NewHighscoreTrigger"})
      .AddTransition({.from = "Celebrate", .to = "Idle", .onClipEnd = true});
}

/// Sparks that burst from the high-score line, in the world under it.
ParticleSystem* AddSparks(Engine& engine, RectTransform& line) {
  const Theme& theme = GetTheme();
  // The sparks are a world object, not a child of the canvas, so they need the follower to stay
  // with the line. Their z of -1 puts them nearer to the camera, which stands at -10, than things
  // at 0.
  GameObject* sparks = engine.CreateObject("highscoreParticles");
  sparks->transform().SetPosition({0, 0, -1});
  sparks->AddComponent<WidgetFollower>()->widget = &line;
  // Nothing is emitted until the system is played. With a steady rate of 0, one run gives just the
  // two bursts, 40 and 30 sparks. The second comes at 0.6 seconds and its sparks live up to 1.3,
  // so the last ones fade about 1.9 seconds after the start, past the 1.5 second duration.
  return sparks->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/star.svg"),
      .renderer = {.material = Material::Create({.name = "Sparks", .blend = BlendMode::Additive}), .sortingLayer = 5},
      .duration = 1.5f,
      .looping = false,
      .playOnAwake = false,
      .startLifetime = {0.7f, 1.3f},
      .startSpeed = {1.5f, 3.5f},
      .startSize = {0.12f, 0.26f},
      .startColor = theme.highlight,
      .colorOverLifetime = Gradient({{0, Color{}}, {0.6f, Color::Hex(0xFF8A3D)}, {1, Color::Hex(0xFF4F9A, 0)}}),
      .endSizeScale = 0.3f,
      .gravity = 0.25f,
      .shape = ParticleShape::Circle,
      .shapeRadius = 0.4f,
      .rateOverTime = 0,
      .bursts = {{.time = 0, .count = 40}, {.time = 0.6f, .count = 30}}});
}

/// The title and, under it, the four colours with their marks: what the game is about.
void AddTitle(Transform& root) {
  const Theme& theme = GetTheme();
  AddLabel(root, "Title", At(kTop, {0, -330}, {1000, 200}), "PLUMORA", {.fontSize = 168});
  for (int c = 0; c < kColorCount; ++c) {
    // The cast relies on the colour values running from 0 without gaps. The dots stand 80 apart,
    // at x = -120, -40, 40 and 120, which is centred for four colours; another count needs a new
    // starting x.
    const auto color = static_cast<Colors>(c);
    Image* dot = AddImage(root, "Colour." + std::to_string(c), At(kTop, {-120 + 80.0f * static_cast<float>(c), -462}, Square(56)),
                          "art/ui/color_indicator.svg", theme.Of(color));
    AddImage(dot->transform(), "Mark", Stretched(15), ColorMarkSprite(color));
  }
}

/// The bird of the menu, flying through a ring of its colour: the ring's back half behind
/// it, the front half over it. The bird picture wears the selected skin.
void AddHomeBird(Transform& root) {
  const Theme& theme = GetTheme();
  GameObject* bird = CreateUIObject(root.gameObject().GetEngine(), "homeBird", root, At(kTop, {0, -870}, Square(kBirdSide)));
  // Both ring halves share this one placement so that their edges meet; changing it for one half
  // alone would split the ring.
  const RectTransformDef ring = At(kCentre, {0, -70}, {540, 203});
  AddImage(bird->transform(), "RingBack", ring, "art/course/ring_back.svg", theme.Of(Colors::Pink));
  // Created between the two halves on purpose: later siblings are drawn over earlier ones, so this
  // order is what puts the bird inside the ring.
  AddBirdPicture(bird->transform(), {.name = "birdPicture", .place = At(kCentre, {}, Square(kBirdSide)), .wings = theme.Of(Colors::Pink)});
  AddImage(bird->transform(), "RingFront", ring, "art/course/ring_front.svg", theme.Of(Colors::Pink));
  // The loop is on the parent, so the bird and both ring halves bob as one.
  AddLoop(*bird, AnimatedProperty::LocalPosition, Vec3{0, -10, 0}, Vec3{0, 16, 0}, 2.4f);
}

}  // namespace

// The caption is a sibling of the button, not its child, so hiding or moving the returned button
// leaves the caption where it is. The placement must be anchored to a point: the button's height
// is read from sizeDelta, and the caption takes over anchorMin alone.
Button* AddCaptionedButton(Transform& parent, const RoundButtonDef& def, std::string_view caption, int captionSize) {
  Button* button = AddRoundButton(parent, def);
  const Vec2 at = def.place.anchoredPosition;
  const float side = def.place.sizeDelta.y;
  const auto size = static_cast<float>(captionSize);
  // Places the caption's centre 0.9 of the text size below the button's lower edge. For a 180
  // button at y = -1440 with size 36, that is -1440 - 90 - 32.4 = -1562.4. The label is 54 high,
  // so its top lies 5.4 units under the button.
  AddLabel(parent, def.name + "Caption", At(def.place.anchorMin, {at.x, at.y - side / 2 - size * 0.9f}, {300, size * 1.5f}),
           caption, {.fontSize = captionSize, .color = GetTheme().textDim});
  return button;
}

void BuildSky(Engine& engine) {
  const Theme& theme = GetTheme();
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  // Everything in this sky lies in front of z = -10; the sky object at z = 10 is the farthest from
  // the camera.
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>(CameraDef{.backgroundColor = theme.sky});
  GameObject* sky = engine.CreateObject("Sky");
  sky->transform().SetPosition({0, 0, 10});
  // The two pictures share one object and one position, so their sorting layers decide the order:
  // the tile at -2, the star layer at -1 over it.
  sky->AddComponent<SpriteRenderer>(
      SpriteRendererDef{.sprite = Sprite::Load("art/scenery/bg_tile.svg"), .renderer = {.sortingLayer = -2}});
  sky->AddComponent<SpriteRenderer>(
      SpriteRendererDef{.sprite = Sprite::Load("art/scenery/stars_layer.svg"), .renderer = {.sortingLayer = -1}});
  GameObject* stars = engine.CreateObject("Drifting Stars");
  // Five stars a second living 3 to 5 seconds give about 20 on screen once the flow is steady. The
  // gradient starts and ends at zero alpha, so stars fade in and out instead of popping.
  stars->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/star.svg"),
      .renderer = {.material = Material::Create({.name = "Starlight", .blend = BlendMode::Additive})},
      .startLifetime = {3, 5},
      .startSpeed = {0.05f, 0.2f},
      .startSize = {0.06f, 0.16f},
      .startColor = theme.highlight,
      .colorOverLifetime = Gradient({{0, Color{}.WithAlpha(0)}, {0.3f, Color{}}, {1, Color{}.WithAlpha(0)}}),
      .shape = ParticleShape::Circle,
      .shapeRadius = 4.5f,
      .rateOverTime = 5});
}

// Builds the whole screen under one "Home" root and stores in the UI manager the parts that change
// later: the high-score line, its sparks and the storage notice. The manager must outlive the
// buttons, whose actions call into it.
void BuildHome(Engine& engine, Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  Transform& root = CreateUIObject(engine, "Home", canvas, Stretched())->transform();

  AddRoundButton(root, {.name = "SelectSettings", .place = At(kTopLeft, {115, -115}, Square(150)),
                        .icon = "art/ui/icon_settings.svg", .onClick = Call<&UIManager::SelectSettings>(ui)});
  AddTitle(root);
  Text* best = AddLabel(root, "highscore", At(kTop, {0, -570}, {900, 90}), "Highscore: 0",
                        {.fontSize = kHighscoreFontSize, .color = theme.highlight});
  AddCelebration(best->gameObject());
  ui.highscore = best;
  // Needs the finished label, because the sparks follow its rectangle.
  ui.highscoreParticles = AddSparks(engine, best->rectTransform());
  AddHomeBird(root);

  Button* play = AddPillButton(root, {.name = "OnPlayClicked", .place = At(kTop, {0, -1200}, {570, 190}), .caption = "PLAY",
                                      .icon = "art/ui/icon_play.svg", .face = theme.success, .fontSize = 84,
                                      .onClick = Call<&UIManager::OnPlayClicked>(ui)});
  AddLoop(play->gameObject(), AnimatedProperty::LocalScale, Vec3{1, 1, 1}, Vec3{1.05f, 1.05f, 1}, 1.6f);

  // One row of data per button, filled by position, so the order of the fields must match the
  // tables below.
  struct Way {
    const char* name;
    const char* icon;
    const char* caption;
    Color face;
    std::function<void()> click;
  };
  const Way ways[] = {
      {"OnLevelsClicked", "art/ui/icon_levels.svg", "LEVELS", theme.secondary, Call<&UIManager::OnLevelsClicked>(ui)},
      {"OnSkinShopClicked", "art/ui/icon_shop.svg", "SKINS", theme.Of(Colors::Pink), Call<&UIManager::OnSkinShopClicked>(ui)},
      {"ShowPowerUps.true", "art/ui/icon_upgrades.svg", "UPGRADES", theme.Of(Colors::Purple),
       Call<&UIManager::ShowPowerUps>(ui, true)},
      {"OnLeaderboardClicked", "art/ui/icon_leaderboard.svg", "SCORES", theme.accent,
       Call<&UIManager::OnLeaderboardClicked>(ui)},
  };
  // The count is written out and must be kept equal to the number of rows in `ways`. The columns
  // are 230 apart, giving x = -345, -115, 115 and 345, so a fifth button would need a new starting
  // x to stay centred.
  for (int i = 0; i < 4; ++i) {
    const Way& way = ways[i];
    AddCaptionedButton(root, {.name = way.name, .place = At(kTop, {-345 + 230.0f * static_cast<float>(i), -1440}, Square(180)),
                               .icon = way.icon, .face = way.face, .onClick = way.click},
                        way.caption, 36);
  }
  const Way more[] = {
      {"ShowLeaderboard", "art/ui/icon_profile.svg", "RANKING", theme.secondary, Call<&UIManager::ShowLeaderboard>(ui)},
      {"ShowAchievements", "art/ui/icon_trophy.svg", "AWARDS", theme.secondary, Call<&UIManager::ShowAchievements>(ui)},
      {"ShareScreenShotButtonPressed", "art/ui/icon_share.svg", "SHARE", theme.secondary,
       Call<&UIManager::ShareScreenShotButtonPressed>(ui)},
  };
  // Three smaller buttons on the same 230 spacing, at x = -230, 0 and 230. As above, the count
  // must follow the table.
  for (int i = 0; i < 3; ++i) {
    const Way& way = more[i];
    AddCaptionedButton(root, {.name = way.name, .place = At(kTop, {-230 + 230.0f * static_cast<float>(i), -1680}, Square(128)),
                               .icon = way.icon, .face = way.face.WithAlpha(0.85f), .onClick = way.click},
                        way.caption, 30);
  }

  // Starts empty and hidden, so whoever shows it has to set the text and activate the object.
  // Wrapping lets a long message break within the 1000 unit width.
  Text* notice = AddLabel(root, "storageNotice", At(kBottom, {0, 62}, {1000, 64}), "",
                          {.fontSize = 30, .color = theme.warning, .bold = false, .wrap = true});
  notice->gameObject().SetActive(false);
  ui.storageNotice = notice;

  // Enter plays; Escape on the main screen has nowhere further back to go.
  keys.bindings.push_back({.confirm = play});
}

// Hangs on the canvas itself, not on the Home root, so switching the main screen off leaves the
// count visible. It has to be built after the screens it should lie over.
void BuildCoinCounter(Transform& canvas, UIManager& ui) { ui.currencyText = AddCoinPlate(canvas, "currencyText"); }

}  // namespace plumora::menu_scene
