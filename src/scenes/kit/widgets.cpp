/*
 * Builds the standard interface widgets out of child objects, images, labels and controls. Each
 * builder creates its root under the given parent, adds the face or track picture, hangs the inner
 * parts below it and returns the component or object that the caller goes on to use. `AddImage`
 * and `AddLabel` are the base that the larger widgets are put together from, and the coin plate is
 * in turn a counter laid on an image. The controls that refer to inner parts, the slider and the
 * text field, are added after those parts exist.
 */
#include "scenes/kit/widgets.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_objects.h"

namespace plumora::kit {

namespace {

GameObject* Object(Transform& parent, std::string name, const RectTransformDef& place) {
  return CreateUIObject(parent.gameObject().GetEngine(), std::move(name), parent, place);
}

// The face that takes the touches, then the control, so the control tints the face.
template <typename Control>
Control* AddFace(GameObject& object, std::string_view sprite, Color face, float sliceBorder, bool interactable) {
  object.AddComponent<Image>(
      ImageDef{.graphic = {.color = face, .blocksGameInput = true}, .sprite = sprite, .sliceBorder = sliceBorder});
  return object.AddComponent<Control>(SelectableDef{.interactable = interactable});
}

}  // namespace

// `look` is taken by value and its colour, sprite and touch flag are overwritten here, so setting
// those in the argument has no effect. A caller that passes its own `look` replaces the whole
// default, including `preserveAspect = true`, and must ask for that again if the picture has to
// keep its shape.
Image* AddImage(Transform& parent, std::string name, const RectTransformDef& place, std::string_view sprite, Color color,
                ImageDef look) {
  look.graphic.color = color;
  look.graphic.raycastTarget = false;
  look.sprite = sprite;
  return Object(parent, std::move(name), place)->AddComponent<Image>(look);
}

Text* AddLabel(Transform& parent, std::string name, const RectTransformDef& place, std::string_view text,
               const LabelStyle& style) {
  return Object(parent, std::move(name), place)
      ->AddComponent<Text>(TextDef{.graphic = {.color = style.color, .raycastTarget = false},
                                   .text = std::string(text),
                                   .fontSize = style.fontSize,
                                   .alignment = style.alignment,
                                   .bold = style.bold,
                                   .wrap = style.wrap});
}

Button* AddPillButton(Transform& parent, const PillButtonDef& def) {
  GameObject* object = Object(parent, def.name, def.place);
  auto* button = AddFace<Button>(*object, "art/ui/button_pill.svg", def.face, def.sliceBorder, def.interactable);
  // An empty `std::function` throws when called, so a button without a handler gets no listener at
  // all.
  if (def.onClick) button->onClick.AddListener(def.onClick);
  // The icon and the caption's inset both follow from the button's height. At a height of 100 the
  // icon is 60 wide, its place is 54 in from the left and `textLeft` is 96. The caption is then 96
  // narrower than the button and moved 48 to the right, so its left edge moves in by 96 while its
  // right edge stays. Without an icon the inset is 0 and the caption is centred on the whole face.
  const float iconSide = def.place.sizeDelta.y * 0.6f;
  const float textLeft = def.icon.empty() ? 0 : iconSide * 1.6f;
  if (!def.icon.empty()) AddImage(object->transform(), "Icon", At(kLeft, {iconSide * 0.9f, 0}, Square(iconSide)), def.icon);
  AddLabel(object->transform(), "Caption",
           {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {textLeft / 2, 0}, .sizeDelta = {-textLeft, 0}},
           def.caption,
           {.fontSize = def.fontSize, .color = def.interactable ? GetTheme().text : GetTheme().controlOff});
  return button;
}

Button* AddRoundButton(Transform& parent, const RoundButtonDef& def) {
  GameObject* object = Object(parent, def.name, def.place);
  auto* button = AddFace<Button>(*object, "art/ui/button_round.svg", def.face, 0, true);
  if (def.onClick) button->onClick.AddListener(def.onClick);
  // The margin is taken from the width alone, 33 for a button 150 wide, so it suits a `place` with
  // a fixed size and equal sides.
  const RectTransformDef iconPlace =
      def.iconSide > 0 ? At(kCentre, {}, Square(def.iconSide)) : Stretched(def.place.sizeDelta.x * 0.22f);
  AddImage(object->transform(), "Icon", iconPlace, def.icon);
  return button;
}

GameObject* AddPanel(Transform& parent, const PanelDef& def) {
  GameObject* panel = Object(parent, def.name, def.place);
  panel->AddComponent<Image>(ImageDef{.graphic = {.color = def.tint, .raycastTarget = def.blocksTouches},
                                      .sprite = "art/ui/panel.svg",
                                      .sliceBorder = def.sliceBorder});
  AddLabel(panel->transform(), "Title", def.titlePlace, def.title, def.titleStyle);
  // `shown` is false by default, so the caller has to activate the returned object before the
  // panel or anything added to it can be seen.
  panel->SetActive(def.shown);
  return panel;
}

Slider* AddSlider(Transform& parent, const SliderSpec& def) {
  GameObject* root = Object(parent, def.name, def.place);
  root->AddComponent<Image>(ImageDef{.sprite = "art/ui/slider_track.svg", .sliceBorder = 20});
  GameObject* area = Object(root->transform(), "Fill Area", Stretched());
  Image* fill = AddImage(area->transform(), "Fill", {.sizeDelta = {0, 0}}, "art/ui/slider_fill.svg", def.fill,
                         {.sliceBorder = 20});
  Image* knob = nullptr;
  if (def.knob > 0) {
    // The handle's area is one knob narrower than the track, which keeps the knob's centre half a
    // knob away from both ends. On a track 400 wide with a knob of 60 the area is 340 wide and the
    // centre runs from 30 to 370.
    GameObject* slide =
        Object(root->transform(), "Handle Area", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-def.knob, 0}});
    // The height is given as the difference from the track's: a knob of 60 on a track 40 high
    // gives 20, which makes 60 again once the knob's anchors span the track's height.
    knob = AddImage(slide->transform(), "Knob", {.sizeDelta = {def.knob, def.knob - def.place.sizeDelta.y}},
                    "art/ui/slider_knob.svg");
  }
  // Added last because it takes the rects of the fill and the knob. With `knob` at 0 both the
  // target graphic and the handle are null, and only the fill shows the value.
  return root->AddComponent<Slider>(SliderDef{
      .selectable = {.interactable = def.interactable, .targetGraphic = knob},
      .value = def.value,
      .fillRect = &fill->rectTransform(),
      .handleRect = knob != nullptr ? &knob->rectTransform() : nullptr});
}

TextField* AddTextField(Transform& parent, const TextFieldSpec& def) {
  const Theme& theme = GetTheme();
  GameObject* object = Object(parent, def.name, def.place);
  object->AddComponent<Image>(ImageDef{.sprite = "art/ui/slider_track.svg", .sliceBorder = 20});
  const LabelStyle typed{.fontSize = def.fontSize, .alignment = TextAnchor::MiddleLeft, .color = theme.text, .bold = false};
  // The hint copies the typed text's style and differs only in colour; with the same inset of 18
  // it sits where the typed text will appear.
  LabelStyle hint = typed;
  hint.color = theme.textDim.WithAlpha(0.6f);
  Text* text = AddLabel(object->transform(), "Text", Stretched(18), "", typed);
  Text* placeholder = AddLabel(object->transform(), "Placeholder", Stretched(18), def.placeholder, hint);
  return object->AddComponent<TextField>(TextFieldDef{.textComponent = text,
                                                      .placeholder = placeholder,
                                                      .characterLimit = def.characterLimit,
                                                      .text = std::string(def.text)});
}

Text* AddCounter(Transform& parent, const CounterDef& def) {
  GameObject* row = Object(parent, def.name, def.place);
  // `side` mirrors the offsets: they count to the right from the left end and to the left from the
  // right end.
  const float side = def.iconRight ? -1.0f : 1.0f;
  const Vec2 end = def.iconRight ? kRight : kLeft;
  AddImage(row->transform(), "Icon", At(end, {side * (def.iconMargin + def.iconSide / 2), 0}, Square(def.iconSide)),
           def.icon);
  // The width the icon uses up. The coin plate has 18 + 80 + 14 = 112: its icon's place is 58 in
  // from the right end, and the text is 112 narrower and moved 56 to the left, so it stops 112
  // before that end and keeps its left edge.
  const float taken = def.iconMargin + def.iconSide + def.gap;
  LabelStyle style = def.style;
  // The alignment follows the icon's side, whatever `def.style` says, so the number stays next to
  // the icon as it gains digits.
  style.alignment = def.iconRight ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
  return AddLabel(row->transform(), def.textName,
                  {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {side * taken / 2, 0},
                   .sizeDelta = {-taken, 0}},
                  def.text, style);
}

Text* AddCoinPlate(Transform& canvas, std::string textName) {
  // The slice border of 56 is half the plate's height of 112; a change to one needs the other
  // changed with it.
  Image* plate = AddImage(canvas, "Coins", At(kTopRight, {-205, -115}, {330, 112}), "art/ui/button_pill.svg",
                          GetTheme().dim, {.sliceBorder = 56});
  return AddCounter(plate->transform(), {.name = "Counter", .place = Stretched(), .textName = std::move(textName),
                                         .iconSide = 80, .iconRight = true, .iconMargin = 18, .gap = 14,
                                         .style = {.fontSize = 56}});
}

}  // namespace plumora::kit
