#include "scenes/kit/dialog.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"

namespace plumora::kit {

namespace {

/// Side of a card's close button, and how far its centre sits in from the card's corner.
constexpr float kCloseSide = 120;
constexpr float kCloseInset = 84;

/// The card grows from a little smaller with a slight overshoot, on real time so that it
/// also pops in over a paused game.
void AddPopIn(GameObject& card) {
  auto* animator = card.AddComponent<Animator>();
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  animator->AddState({.name = "In",
                      .clip = AnimationClip::Tween({.property = AnimatedProperty::LocalScale,
                                                    .from = Vec3{0.86f, 0.86f, 1},
                                                    .to = Vec3{1, 1, 1},
                                                    .duration = 0.22f,
                                                    .ease = Ease::EaseOutBack})});
}

}  // namespace

Dialog AddDialog(Transform& parent, const DialogDef& def) {
  const Theme& theme = GetTheme();
  Engine& engine = parent.gameObject().GetEngine();
  Dialog made;
  made.dialog = CreateUIObject(engine, def.name, parent, Stretched());
  made.dialog->AddComponent<Image>(ImageDef{.graphic = {.color = theme.dim, .blocksGameInput = true}});
  GameObject* card = CreateUIObject(engine, def.cardName, made.dialog->transform(), def.card);
  card->AddComponent<Image>(ImageDef{.graphic = {.raycastTarget = true}, .sprite = "art/ui/panel.svg", .sliceBorder = 64});
  AddPopIn(*card);
  made.card = &card->transform();
  if (!def.title.empty()) {
    // Clear of the close button, on both sides so that it stays centred.
    const float width = def.card.sizeDelta.x - (def.closeName.empty() ? 80 : 2 * kCloseSide + 40);
    AddLabel(card->transform(), "Title", At(kTop, {0, -def.titleDrop}, {width, 132}), def.title,
             {.fontSize = def.titleSize, .color = theme.highlight});
  }
  if (!def.closeName.empty()) {
    made.close = AddRoundButton(card->transform(), {.name = def.closeName,
                                                    .place = At(kTopRight, {-kCloseInset, -kCloseInset}, Square(kCloseSide)),
                                                    .icon = "art/ui/icon_close.svg",
                                                    .onClick = def.onClose});
  }
  made.dialog->SetActive(def.shown);
  return made;
}

Text* AddBodyText(Transform& card, std::string name, const RectTransformDef& place, std::string_view text, int fontSize) {
  return AddLabel(card, std::move(name), place, text,
                  {.fontSize = fontSize, .color = GetTheme().textDim, .bold = false, .wrap = true});
}

}  // namespace plumora::kit
