// "Gallery": the page of the game's art and widgets, and the world behind it.
#include "scenes/gallery/gallery_scene.h"

#include <cmath>
#include <memory>

#include "common/bird_look.h"
#include "common/scene_names.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_objects.h"
#include "scenes/gallery/gallery_page.h"
#include "scenes/kit/widgets.h"

namespace plumora {

namespace {

using namespace gallery;
using namespace kit;

/// The page is a screen and a card taller: the last card is reached by scrolling.
constexpr float kPageHeight = 2460;

// Keeps the page alive: the gauge fills round, the countdown runs, the bird bobs, and one
// button is shown held down, so each look is in the picture. The bird and the stars of the
// title band follow the page as it scrolls.
class GalleryMotion : public Behaviour {
 public:
  Moving moving;
  Ref<GameObject> bird;
  Ref<GameObject> stars;
  Ref<RectTransform> page;

 protected:
  void Start() override {
    if (Button* b = moving.held.Get()) b->OnPointerDown({});
    if (TextField* f = moving.typing.Get()) f->Focus();
    Follow();
    // A sky already full of stars, not one filling up.
    if (GameObject* s = stars.Get()) s->GetComponent<ParticleSystem>()->Emit(12);
  }
  void Update() override {
    time_ += Time::UnscaledDeltaTime();
    if (Image* g = moving.gauge.Get()) g->fillAmount = std::fmod(0.55f + time_ / 4, 1.0f);
    const float left = 5 - std::fmod(time_ + 2, 5.0f);
    if (Slider* s = moving.countdown.Get()) s->SetValue(left / 5);
    if (Text* t = moving.counter.Get()) t->SetText(kDigits[static_cast<int>(std::ceil(left)) % 6]);
    Follow();
  }

 private:
  // The world's pieces of the title band sit where the band is on the screen now.
  void Follow() {
    const float scrolled = page ? page->anchoredPosition.y : 0;
    if (scrolled != placedAt_ || !placed_) {
      placed_ = true;
      placedAt_ = scrolled;
      home_ = PlaceAt(bird.Get(), {930, 78 - scrolled});
      PlaceAt(stars.Get(), {540, 80 - scrolled});
    }
    if (GameObject* b = bird.Get()) b->transform().SetPosition(home_ + Vec3{0, 0.06f * std::sin(time_ * 3), 0});
  }

  // Puts `object` in the world under a point of the screen (canvas units from its top-left).
  Vec3 PlaceAt(GameObject* object, Vec2 point) const {
    const Camera* camera = Camera::Main();
    const auto* canvas = gameObject().GetComponent<Canvas>();
    if (object == nullptr || camera == nullptr || canvas == nullptr) return {};
    const float scale = canvas->ScaleFactor();
    const Vec3 screen{point.x * scale, static_cast<float>(Screen::Height()) - point.y * scale,
                      -camera->transform().Position().z};
    object->transform().SetPosition(camera->ScreenToWorldPoint(screen));
    return object->transform().Position();
  }

  static constexpr const char* kDigits[6] = {"0", "1", "2", "3", "4", "5"};
  float time_ = 0;
  float placedAt_ = 0;
  bool placed_ = false;
  Vec3 home_{};
};

// The world behind the page: the night sky, a bird in the title band with its combo fire,
// and stars drifting round the title.
void BuildWorld(Engine& e, const Theme& p, GalleryMotion& motion) {
  GameObject* camera = e.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>(CameraDef{.backgroundColor = p.sky, .postProcessing = std::make_shared<PostProcessingProfile>()});

  GameObject* sky = e.CreateObject("Sky");
  sky->transform().SetPosition({0, 0, 10});
  sky->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/scenery/bg_tile.svg"), .renderer = {.sortingLayer = -2}});
  sky->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load("art/scenery/stars_layer.svg"), .renderer = {.sortingLayer = -1}});

  const auto glow = Material::Create({.name = "Glow", .blend = BlendMode::Additive});
  GameObject* stars = e.CreateObject("Title Stars");
  motion.stars = stars;
  stars->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/star.svg"),
      .renderer = {.material = glow},
      .startLifetime = {2.5f, 4},
      .startSpeed = {0.05f, 0.2f},
      .startSize = {0.08f, 0.18f},
      .startColor = p.highlight,
      .colorOverLifetime = Gradient({{0, Color{}.WithAlpha(0)}, {0.3f, Color{}}, {1, Color{}.WithAlpha(0)}}),
      .shape = ParticleShape::Circle,
      .shapeRadius = 2.7f,
      .rateOverTime = 6});

  const auto wingColor = Material::Create({.name = "Pink", .color = p.colors[0]});
  GameObject* bird = e.CreateObject("Bird");
  bird->transform().SetLocalScale({0.85f, 0.85f, 1});
  motion.bird = bird;
  GameObject* fire = e.CreateObject("Combo Fire", &bird->transform());
  fire->transform().SetLocalPosition({-0.22f, -0.02f, 0.01f});
  fire->transform().SetLocalRotation(100);  // the cone's up points back along -x
  fire->AddComponent<ParticleSystem>(ParticleSystemDef{
      .sprite = Sprite::Load("art/fx/flame.svg"),
      .renderer = {.material = glow, .orderInLayer = -2},
      .startLifetime = {0.35f, 0.6f},
      .startSpeed = {1.6f, 2.6f},
      .startSize = {0.18f, 0.32f},
      .startColor = Color::Hex(0xFFC900),
      .colorOverLifetime = Gradient({{0, Color{}}, {0.5f, Color::Hex(0xFF8A3D)}, {1, Color::Hex(0xFF4F9A, 0)}}),
      .endSizeScale = 0.4f,
      .shapeRadius = 0.05f,
      .shapeAngle = 12,
      .rateOverTime = 70});
  auto wing = [&](const char* name, const WingPlacement& at) {
    GameObject* w = e.CreateObject(name, &bird->transform());
    w->transform().SetLocalPosition(at.offset);
    w->transform().SetLocalRotation(at.rotation);
    w->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load(kDefaultWingPicture),
                                                      .renderer = {.material = wingColor, .orderInLayer = at.overBody ? 1 : -1},
                                                      .size = Vec2{kWingSize, kWingSize}});
  };
  wing("Back Wing", kBackWing);
  bird->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load(kDefaultSkinPicture),
                                                       .size = Vec2{kBirdSpriteSize, kBirdSpriteSize}});
  wing("Front Wing", kFrontWing);
}

void BuildGallery(Engine& e) {
  const Theme& theme = GetTheme();
  Transform& canvas = BuildCanvas(e);
  auto* motion = canvas.gameObject().AddComponent<GalleryMotion>();
  BuildWorld(e, theme, *motion);

  // The page scrolls inside the screen; at rest its top is the screen's top.
  GameObject* view = CreateUIObject(e, "galleryPage", canvas, Stretched());
  view->AddComponent<Image>(ImageDef{.graphic = {.color = {0, 0, 0, 0}}});
  view->AddComponent<RectMask>();
  Transform& page = CreateUIObject(e, "Content", view->transform(),
                                   {.anchorMin = kTopLeft, .anchorMax = kTopRight, .pivot = {0.5f, 1},
                                    .sizeDelta = {0, kPageHeight}})
                        ->transform();
  auto* content = page.gameObject().GetComponent<RectTransform>();
  view->AddComponent<ScrollView>(ScrollViewDef{.content = content});
  motion->page = content;

  AddLabel(page, "Title", TopLeft(40, 22, 700, 92), "PLUMORA", {.fontSize = 84, .alignment = TextAnchor::MiddleLeft});
  AddLabel(page, "Subtitle", TopLeft(44, 108, 760, 34), "gallery: the art and the widgets, for review",
           {.fontSize = 24, .alignment = TextAnchor::MiddleLeft, .color = theme.textDim, .bold = false});
  ColoursCard(page, 160);
  SkinsCard(page, 402);
  CourseCard(page, 676);
  SceneryCard(page, 960);
  InterfaceCard(page, 1228);
  WidgetsCard(page, 1496, motion->moving);
  MoreWidgetsCard(page, 1924);
}

}  // namespace

void RegisterGalleryScene(Engine& engine) { engine.RegisterScene(scenes::kGallery, BuildGallery); }

}  // namespace plumora
