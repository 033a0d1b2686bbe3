// The power-up upgrade screen of the menu: the list of the eight power-ups and, over it,
// the detail panel of one with its upgrade button.
#include <string>

#include "menus/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/spark_burst.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "progress/power_up.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/spark_burst.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/menu_parts.h"

namespace plumora::menu_scene {

using namespace kit;

namespace {

// The list inside the card is 60 narrower, 940 units, starting 30 from the card's left edge.
// FillRow's fixed offsets have to fit that width: its rightmost part measured from the left, the
// max-level mark, ends at 640 + 104 = 744.
constexpr float kListWidth = 1000;
constexpr float kRowHeight = 180;
/// The detail panel's width; its height is the upgrade screen's to set (600, or 500 at the
/// top level), from its top edge down.
constexpr float kPanelWidth = 960;
// Used both as the card's starting height and, halved, as the height of its top edge, so changing
// it moves the edge as well as the size.
constexpr float kPanelHeight = 600;

/// A small plate with a text on it, the text being the plate's first child.
void AddTag(Transform& row, std::string name, const RectTransformDef& place, Color plate, Color text) {
  Image* tag = AddImage(row, std::move(name), place, "art/ui/button_pill.svg", plate, {.sliceBorder = 64});
  AddLabel(tag->transform(), "Text", Stretched(), "", {.fontSize = 34, .color = text});
}

// One row, its parts in the order the upgrade screen addresses them: the icon, the title,
// the level tag, the value tag and the max-level mark.
void FillRow(Transform& row, int /*index*/) {
  // Further parts belong at the end, as the arrow "Open" does: putting one between the icon and
  // the mark would shift the positions the upgrade screen addresses them by.
  const Theme& theme = GetTheme();
  // The plate is made before the button because the button takes it as its target graphic. Both
  // sit on the row itself, not on a child, so the row as a whole is what the player presses.
  auto* plate = row.gameObject().AddComponent<Image>(
      ImageDef{.graphic = {.color = theme.secondary.WithAlpha(0.35f)}, .sprite = "art/ui/panel.svg", .sliceBorder = 40});
  row.gameObject().AddComponent<Button>(SelectableDef{.targetGraphic = plate});
  AddImage(row, "Icon", At(kLeft, {105, 0}, Square(140)), "");
  AddLabel(row, "Title", TopLeft(205, 24, 560, 64), "", {.alignment = TextAnchor::MiddleLeft});
  // The tags stand side by side: the level spans 205 to 375, the value 390 to 620, and the mark
  // starts at 640. Widening one means moving those to its right.
  AddTag(row, "Level", TopLeft(205, 100, 170, 58), theme.accent, theme.text);
  AddTag(row, "Value", TopLeft(390, 100, 230, 58), theme.sky.WithAlpha(0.7f), theme.highlight);
  // Hidden until the power-up is at its top level, but created here so that its place among the
  // row's children is fixed.
  AddImage(row, "MaxMark", TopLeft(640, 92, 104, 73), "art/ui/max_badge.svg")->gameObject().SetActive(false);
  AddImage(row, "Open", At(kRight, {-70, 0}, Square(64)), "art/ui/icon_arrow_right.svg", theme.textDim);
}

/// A level's caption, level and value, one above the other.
void AddLevelColumn(Transform& parent, const char* caption, Ref<Text>& level, Ref<Text>& value, const char* levelName,
                    const char* valueName) {
  // The two references are filled in for the caller, which passes the UIManager's own fields. The
  // lines end at 44, 110 and 172 units, and 172 is the height BuildDetail gives both columns. "LV:
  // 1" and the empty value are starting texts.
  const Theme& theme = GetTheme();
  AddLabel(parent, std::string(caption), TopLeft(0, 0, 330, 44), caption, {.fontSize = 30, .color = theme.textDim});
  level = AddLabel(parent, levelName, TopLeft(0, 46, 330, 64), "LV: 1", {.color = theme.highlight});
  value = AddLabel(parent, valueName, TopLeft(0, 112, 330, 60), "", {.fontSize = 44});
}

/// The upgrade's flourish on the icon: a swell and settle.
void AddUpgradeSwell(GameObject& icon) {
  auto* animator = icon.AddComponent<Animator>();
  // Unscaled time keeps the swell at its own speed even when the game's time is slowed or stopped.
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  // The icon grows to 1.35 times its size in 0.15 seconds and is back at 1 when the clip ends at
  // 0.5. Because the first and last keys are both 1, going back to Idle makes no jump in size.
  const AnimationClip swell = AnimationClip(0.5f).AddTrack(
      {.property = AnimatedProperty::LocalScale,
       .keys = {{.time = 0, .value = Vec3{1, 1, 1}},
                {.time = 0.15f, .value = Vec3{1.35f, 1.35f, 1}, .ease = Ease::EaseOut},
                {.time = 0.5f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseOutBack}}});
  // The swell is started by the trigger "NewHighscoreTrigger", whatever the state's name suggests,
  // so code that fires it has to use exactly that string. The way back needs no trigger: it is
  // taken when the clip ends, which leaves the animator ready for the next upgrade.
  animator->AddState({.name = "Idle"})
      .AddState({.name = "Upgrade", .clip = swell})
      .AddTransition({.to = "Upgrade", .trigger = "NewHighscoreTrigger"})
      .AddTransition({.from = "Upgrade", .to = "Idle", .onClipEnd = true});
}

// Builds the panel and stores in the UIManager the parts that change with the chosen power-up;
// texts and pictures start empty or with placeholders. It has to run after the list's dialog is
// built, so that the panel lies over the list and its keys are asked first.
void BuildDetail(Engine& engine, Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  // The card's pivot is on its top edge, so a change of height moves the bottom edge and leaves
  // the contents, which are placed from the top, where they are. The starting offset is 600 / 2 =
  // 300.
  const Dialog made =
      AddDialog(canvas, {.name = "powerUpOptionPanel",
                         .card = {.pivot = {0.5f, 1},
                                  .anchoredPosition = {0, kPanelHeight / 2},
                                  .sizeDelta = {kPanelWidth, kPanelHeight}},
                         .cardName = "powerUpOptionBackground",
                         .closeName = "ShowPowerUpOption.false",
                         .onClose = Call<&UIManager::ShowPowerUpOption>(ui, false)});
  Transform& card = *made.card;
  ui.powerUpOptionPanel = made.dialog;
  ui.powerUpOptionBackground = card.gameObject().GetComponent<RectTransform>();

  Image* icon = AddImage(card, "upgradeIcon", TopLeft(50, 50, 170, 170), "");
  // Adds the Animator that is looked up on the icon below, so it has to come before that lookup.
  AddUpgradeSwell(icon->gameObject());
  ui.upgradeIcon = icon;
  ui.powerUpUpgradeAnimator = icon->gameObject().GetComponent<Animator>();
  // Takes the same rectangle as the icon, so the sparks fly out from it; a reach of 200 carries
  // them past its 170 unit square.
  ui.particleSystemUpgrade = AddSparkBurst(card, {.name = "particleSystemUpgrade", .place = TopLeft(50, 50, 170, 170),
                                                  .count = 12, .reach = 200});
  ui.upgradeDescription = AddLabel(card, "upgradeDescription", TopLeft(250, 50, 560, 170), "",
                                   {.fontSize = 44, .alignment = TextAnchor::MiddleLeft, .wrap = true});

  // The current column spans 60 to 390, the arrow 430 to 530 and the next column 570 to 900, which
  // leaves 40 between them and 60 at either side of the 960 wide card.
  Transform& now = CreateUIObject(engine, "Current", card, TopLeft(60, 245, 330, 172))->transform();
  AddLevelColumn(now, "NOW", ui.upgradeCurrentLevel, ui.upgradeCurrentValue, "upgradeCurrentLevel", "upgradeCurrentValue");
  AddImage(card, "Arrow", TopLeft(430, 290, 100, 100), "art/ui/icon_arrow_right.svg", theme.textDim);
  // Kept as a whole object, so the caption and both texts of the next level can be shown or hidden
  // in one step.
  GameObject* next = CreateUIObject(engine, "bottomSection", card, TopLeft(570, 245, 330, 172));
  AddLevelColumn(next->transform(), "NEXT", ui.upgradeNextLevel, ui.upgradeNextValue, "upgradeNextLevel", "upgradeNextValue");
  ui.bottomSection = next;
  // Covers the same area as the next level's column, 600 to 840 against 570 to 900, so the two are
  // alternatives: the badge starts hidden, and showing it calls for hiding the column.
  Image* badge = AddImage(card, "maxLevelImage", TopLeft(600, 236, 240, 168), "art/ui/max_badge.svg");
  AddLabel(badge->transform(), "Caption", At(kBottom, {0, -24}, {300, 48}), "MAX LEVEL",
           {.fontSize = 34, .color = theme.highlight});
  badge->gameObject().SetActive(false);
  ui.maxLevelImage = &badge->rectTransform();

  // The notice fits in the strip from 424 to 464, between the columns, which end at 417, and the
  // price, which starts at 470. It starts hidden.
  Text* failed = AddLabel(card, "upgradeFailed", TopLeft(60, 424, 840, 40),
                          "Not bought: it could not be saved, and no coins were taken.",
                          {.fontSize = 28, .color = theme.warning, .bold = false});
  failed->gameObject().SetActive(false);
  ui.upgradeFailed = failed;

  ui.upgradeCost = AddCounter(card, {.name = "CostObject", .place = TopLeft(60, 470, 380, 100), .textName = "upgradeCost",
                                     .iconSide = 72, .style = {.fontSize = 60, .color = theme.highlight}});
  // AddCounter hands back the text, so the object holding both coin icon and text is reached as
  // the text's parent.
  ui.CostObject = ui.upgradeCost->transform().Parent()->gameObject().GetComponent<RectTransform>();
  // Where the upgrade button stands when the coins cover the price; the button hides it.
  AddLabel(*ui.upgradeCost->transform().Parent(), "NeedMoreCoins", TopLeft(420, 0, 420, 100), "Collect more coins",
           {.fontSize = 34, .color = theme.textDim, .bold = false});
  // Starts at 480, exactly where the "Collect more coins" label does: that label is 420 into a
  // counter placed at 60. Both are 420 wide, and the button, added later, lies on top.
  GameObject* buttonObject = CreateUIObject(engine, "upgradeButtonObject", card, TopLeft(480, 462, 420, 116));
  // The button fills its holder, so switching the holder on or off takes the button with it. The
  // slice border of 58 is half the holder's height of 116, which rounds the ends fully.
  Button* upgrade = AddPillButton(buttonObject->transform(), {.name = "upgradeButton", .place = Stretched(),
                                                               .caption = "UPGRADE", .icon = "art/ui/icon_plus.svg",
                                                               .face = theme.success, .sliceBorder = 58});
  buttonObject->SetActive(false);
  ui.upgradeButtonObject = buttonObject;
  ui.upgradeButton = upgrade;
  // Put at the front, ahead of the list's binding, so back closes this panel first and leaves the
  // list open beneath it.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = made.close, .confirm = upgrade});
}

}  // namespace

void BuildPowerUps(Engine& engine, Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  // The card stands between the coin plate and the banner along the menu's bottom.
  const Dialog made = AddDialog(canvas, {.name = "powerUpsScrollPanel", .card = At(kCentre, {0, -40}, {kListWidth, 1560}),
                                         .title = "UPGRADES", .closeName = "ShowPowerUps.false",
                                         .onClose = Call<&UIManager::ShowPowerUps>(ui, false)});
  ui.powerUpsScrollPanel = made.dialog;
  AddBodyText(*made.card, "Hint", At(kTop, {0, -205}, {860, 50}), "Tap a power-up to see its next level.", 32);
  // Eight rows need 8 * 180 + 7 * 18 = 1566 units before the inset, more than the 1270 the list
  // shows, so it scrolls. It ends at 250 + 1270 = 1520, 40 above the card's bottom edge.
  ScrollView* list = AddScrollList(*made.card, {.name = "powerUpsList", .place = TopLeft(30, 250, kListWidth - 60, 1270),
                                                .rowName = "ClickPowerUpButton", .rows = kPowerUpCount,
                                                .rowHeight = kRowHeight, .spacing = 18, .inset = 10},
                                   FillRow);
  RectTransform* content = list->Content();
  content->gameObject().SetName("Content_Directory");
  ui.Content_Directory = content;
  // Inserted before BuildDetail runs, which then puts its own binding in front of this one.
  // Swapping the two steps would let the list take the back key while the detail is open.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = made.close});
  BuildDetail(engine, canvas, ui, keys);
}

}  // namespace plumora::menu_scene
