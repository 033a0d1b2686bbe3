/*
 * Builds canvas widgets from two primitives, a picture and a text, and leaves touches to whatever
 * lies beneath those: a button's face or a panel's background. Both buttons follow the same order:
 * the placed object, then MakeButton for its face and click listener, then the icon and caption as
 * children, so these move with the button. Panels come back inactive, with only their title
 * inside.
 */
#include "scenes/game/ui_kit.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace game_tuning;

RectTransformDef At(Vec2 anchor, Vec2 position, Vec2 size) {
  // Equal anchors make `size` the widget's real size; between spread anchors, as in the pill's
  // caption, sizeDelta is added to the parent's size instead.
  return {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = position, .sizeDelta = size};
}

Image* AddImage(Engine& engine, Transform& parent, std::string name, const RectTransformDef& place,
                std::string_view sprite, Color color) {
  GameObject* object = CreateUIObject(engine, std::move(name), parent, place);
  return object->AddComponent<Image>(
      ImageDef{.graphic = {.color = color, .raycastTarget = false}, .sprite = sprite, .preserveAspect = true});
}

Text* AddLabel(Engine& engine, Transform& parent, std::string name, const RectTransformDef& place,
               std::string_view text, int fontSize, TextAnchor alignment, Color color) {
  GameObject* object = CreateUIObject(engine, std::move(name), parent, place);
  return object->AddComponent<Text>(TextDef{.graphic = {.color = color, .raycastTarget = false},
                                            .text = std::string(text),
                                            .fontSize = fontSize,
                                            .alignment = alignment});
}

namespace {
Button* MakeButton(GameObject& object, std::string_view face, Color color, std::function<void()> onClick) {
  // The face doesn't keep its art's aspect, so it fills the whole rect, and blocksGameInput keeps
  // a press on it from also steering the run.
  object.AddComponent<Image>(ImageDef{.graphic = {.color = color, .blocksGameInput = true}, .sprite = face});
  auto* button = object.AddComponent<Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}
}  // namespace

Button* AddPillButton(Engine& engine, Transform& parent, std::string name, Vec2 position, std::string_view caption,
                      std::string_view icon, Color face, std::function<void()> onClick) {
  GameObject* object = CreateUIObject(engine, std::move(name), parent, At({0.5f, 0.5f}, position, kPillButtonSize));
  Button* button = MakeButton(*object, "art/ui/button_pill.svg", face, std::move(onClick));
  // Measured from the pill's left edge: at a height of 100 the icon is 60 wide, centred at 54, so
  // it spans 24 to 84, and the caption's area starts at 96. Shrinking that area by 96 and shifting
  // it by half, 48, moves only its left edge.
  const float iconSize = kPillButtonSize.y * 0.6f;
  const bool hasIcon = !icon.empty();
  if (hasIcon) AddImage(engine, object->transform(), "Icon", At({0, 0.5f}, {iconSize * 0.9f, 0}, {iconSize, iconSize}), icon);
  const float textLeft = hasIcon ? iconSize * 1.6f : 0;
  AddLabel(engine, object->transform(), "Caption",
           {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {textLeft / 2, 0}, .sizeDelta = {-textLeft, 0}},
           caption, kPanelLabelFontSize + 4);
  return button;
}

Button* AddRoundButton(Engine& engine, Transform& parent, std::string name, const RectTransformDef& place,
                       std::string_view icon, Color face, std::function<void()> onClick) {
  GameObject* object = CreateUIObject(engine, std::move(name), parent, place);
  Button* button = MakeButton(*object, "art/ui/button_round.svg", face, std::move(onClick));
  // The margin comes from sizeDelta.x, so `place` needs a point anchor with a real size: stretched
  // to its parent with no inset it would give 0.
  AddImage(engine, object->transform(), "Icon", Stretched(place.sizeDelta.x * 0.22f), icon);
  return button;
}

GameObject* AddPanel(Engine& engine, Transform& parent, std::string name, std::string_view title) {
  GameObject* panel = CreateUIObject(engine, std::move(name), parent, At({0.5f, 0.5f}, {0, 0}, kPanelSize));
  panel->AddComponent<Image>(ImageDef{.graphic = {.raycastTarget = true}, .sprite = "art/ui/panel.svg"});
  AddLabel(engine, panel->transform(), "Title", At({0.5f, 1}, {0, -42}, {kPanelSize.x, 44}), title,
           kPanelTitleFontSize, TextAnchor::MiddleCenter, kUiHighlight);
  panel->SetActive(false);
  return panel;
}

}  // namespace plumora::game_scene
