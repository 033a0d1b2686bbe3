// The skin button of the shop's grid: a card with the skin's picture and, under it, its
// price with a coin, "CHOOSE", or the selection mark of the skin the bird wears.
#include "common/theme.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "progress/main_game_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/shop/shop_scene.h"

namespace plumora::shop_scene {

using namespace kit;

namespace {

constexpr float kPictureSide = 250;
/// Wide enough for "CHOOSE" at its size 30 with the label's x of 32 on either side.
constexpr Vec2 kTagSize{204, 70};
constexpr float kCoinSide = 44;
/// A price starts after its coin.
constexpr float kPriceX = 8 + kCoinSide + 10;
constexpr float kMarkSide = 84;
constexpr const char* kCardArt = "art/ui/level_button.svg";
constexpr const char* kMarkArt = "art/ui/selection_mark.svg";
constexpr const char* kCoinArt = "art/ui/icon_coin.svg";
constexpr ImageDef kCardLook{.sliceBorder = 48};
constexpr ImageDef kPictureLook{.preserveAspect = true};

/// The mark springs up each time a skin is selected.
void AddSpring(GameObject& mark) {
  const AnimationClip spring = AnimationClip(0.35f).AddTrack(
      {.property = AnimatedProperty::LocalScale,
       .keys = {{.time = 0, .value = Vec3{0.2f, 0.2f, 1}}, {.time = 0.35f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseOutBack}}});
  auto* animator = mark.AddComponent<Animator>();
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  animator->AddState({.name = "Spring", .clip = spring});
}

void BuildSkinButton(GameObject& root) {
  const Theme& theme = GetTheme();
  Engine& engine = root.GetEngine();
  root.AddComponent<RectTransform>(RectTransformDef{.sizeDelta = kCardSize});
  Transform& card = root.transform();
  AddImage(card, "Background", Stretched(), kCardArt, {}, kCardLook);
  Image* mark = AddImage(card, "SelectionMark", At(kBottom, {0, 60}, Square(kMarkSide)), kMarkArt);
  AddSpring(mark->gameObject());

  // The picture is the button; the tag under it takes touches for it too.
  GameObject* picture = CreateUIObject(engine, "SkinButton", card, At(kTop, {0, -15 - kPictureSide / 2}, Square(kPictureSide)));
  picture->AddComponent<Image>(ImageDef{.graphic = {.blocksGameInput = true}, .preserveAspect = kPictureLook.preserveAspect});
  picture->AddComponent<Button>();
  GameObject* tag = CreateUIObject(engine, "PriceTag", picture->transform(), At(kBottom, {0, -kTagSize.y / 2 - 10}, kTagSize));
  tag->AddComponent<Image>(ImageDef{.graphic = {.color = {0, 0, 0, 0}}});
  AddLabel(tag->transform(), "Label",
           {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .anchoredPosition = {kPriceX, 0},
            .sizeDelta = {kTagSize.x, 0}},
           "", {.fontSize = 39, .alignment = TextAnchor::MiddleLeft, .color = theme.highlight});
  AddImage(tag->transform(), "PriceMark", At(kLeft, {8 + kCoinSide / 2, 0}, Square(kCoinSide)), kCoinArt);
}

}  // namespace

Template SkinButtonTemplate() { return Template("skinTemplate", BuildSkinButton); }

}  // namespace plumora::shop_scene

namespace plumora {

std::vector<WarmPicture> SkinShopWarmUp(float scale) {
  using namespace shop_scene;
  std::vector<WarmPicture> pictures;
  const MainGameManager* store = MainGameManager::instance.Get();
  // The skins first: they are the most and the largest.
  if (store != nullptr) {
    for (const Skin& skin : store->skins) {
      pictures.push_back(WarmImage(Sprite::Load(skin.complete), Square(kPictureSide), scale, kPictureLook));
    }
  }
  pictures.push_back(WarmImage(Sprite::Load(kCardArt), kCardSize, scale, kCardLook));
  pictures.push_back(WarmImage(Sprite::Load(kMarkArt), Square(kMarkSide), scale));
  pictures.push_back(WarmImage(Sprite::Load(kCoinArt), Square(kCoinSide), scale));
  return pictures;
}

}  // namespace plumora
