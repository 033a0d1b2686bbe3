// "SkinShop": the coins and the way back at the top, the count of unlocked skins under the
// title, the grid of skins below, and the buy panel over everything when a skin is bought.
#include "scenes/shop/shop_scene.h"

#include "common/persistent_managers.h"
#include "common/scene_names.h"
#include "common/theme.h"
#include "menus/skin_shop.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/call.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/widgets.h"
#include "scenes/shop/shop_parts.h"

namespace plumora {

namespace {

using namespace kit;
using namespace shop_scene;

/// Where the grid starts, below the header.
constexpr float kListTop = 400;

// Fills the shop's coin and count labels and adds the way back to `keys`. That binding has no
// `when`, so it is the fallback and has to stay behind any binding that depends on an open panel.
void BuildHeader(Transform& canvas, SkinShop& shop, kit::ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  // The way back where the menu has its settings, the coins where the menu has them.
  keys.bindings.push_back({.back = AddRoundButton(canvas, {.name = "GoToMainMenu", .place = At(kTopLeft, {115, -115}, Square(150)),
                                                           .icon = "art/ui/icon_home.svg",
                                                           .onClick = Call<&SkinShop::GoToMainMenu>(shop)})});
  shop.currencyText = AddCoinPlate(canvas, "currencyText");
  AddLabel(canvas, "Title", At(kTop, {0, -250}, {900, 120}), "SKIN SHOP", {.fontSize = theme.fonts.title});
  // The count and its caption are two labels that meet near the centre: this one spans x -210 to
  // -10 and is aligned right, the caption spans 10 to 210 and is aligned left. A longer count such
  // as "12/30" grows to the left, and the 20-unit gap stays.
  shop.unlockedSkinsText = AddLabel(canvas, "unlockedSkinsText", At(kTop, {-110, -335}, {200, 60}), "0/0",
                                    {.fontSize = theme.fonts.label, .alignment = TextAnchor::MiddleRight,
                                     .color = theme.highlight});
  AddLabel(canvas, "UnlockedLabel", At(kTop, {110, -335}, {200, 60}), "UNLOCKED",
           {.fontSize = theme.fonts.caption, .alignment = TextAnchor::MiddleLeft, .color = theme.textDim});
}

void BuildGrid(Transform& canvas, SkinShop& shop) {
  // Stretched over the canvas, then made 400 units shorter and moved down by 200, so the top edge
  // drops by 400 while the bottom edge stays put. On a 1920-unit canvas the list is 1520 high. It
  // starts with no rows and an empty row builder, because the shop makes the buttons from
  // skinTemplate.
  ScrollView* list = AddScrollList(canvas, {.name = "skinList",
                                            .place = {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                      .anchoredPosition = {0, -kListTop / 2}, .sizeDelta = {0, -kListTop}},
                                            .rows = 0},
                                   [](Transform&, int) {});
  RectTransform* content = list->Content();
  content->gameObject().SetName("listLevel");
  shop.listLevel = content;
  shop.skinTemplate = SkinButtonTemplate();
  // Rows step by 400 and a card is 370 high, which leaves 30 units between rows.
  shop.yDisplacement = kRowHeight;
  shop.xDisplacement = kColumnInset;
}

void BuildBuyPanel(Transform& canvas, SkinShop& shop, kit::ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  const Dialog panel = AddDialog(canvas, {.name = "buyPanel", .card = At(kCentre, {}, {900, 720}), .cardName = "Panel",
                                          .title = "UNLOCK SKIN?"});
  Transform& p = *panel.card;
  AddImage(p, "Coin", At(kCentre, {0, 95}, Square(110)), "art/ui/icon_coin.svg");
  shop.buyPanelPriceSkin = AddLabel(p, "buyPanelPriceSkin", At(kCentre, {0, -30}, {600, 130}), "0",
                                    {.fontSize = theme.fonts.number, .color = theme.highlight});
  // Both pills are 400 wide and centred 210 from the middle, so they span -410 to -10 and 10 to
  // 410: 20 units apart and 40 from the edges of the 900-unit card.
  Button* cancel = AddPillButton(p, {.name = "ShowBuyPanel.false", .place = At(kCentre, {-210, -210}, {400, 150}),
                                     .caption = "CANCEL", .icon = "art/ui/icon_close.svg", .face = theme.secondary,
                                     .fontSize = 50, .onClick = Call<&SkinShop::ShowBuyPanel>(shop, false)});
  // Gets no click handler here, unlike the cancel button; the shop receives the button itself
  // through this field.
  shop.buyButton = AddPillButton(p, {.name = "buyButton", .place = At(kCentre, {210, -210}, {400, 150}), .caption = "BUY",
                                     .icon = "art/ui/icon_check.svg", .face = theme.success, .fontSize = 50});
  shop.buyPanel = panel.dialog;
  // Put in front of the way back, so that while the dialog is open Escape cancels the purchase
  // instead of leaving the shop. Appended at the end, it would come after the binding that has no
  // condition.
  keys.bindings.insert(keys.bindings.begin(), {.when = panel.dialog, .back = cancel, .confirm = shop.buyButton});
}

void BuildShop(Engine& engine) {
  Engine::BuildScope build(engine);
  EnsurePersistentManagers(engine);
  BuildBackdrop(engine);
  Transform& canvas = BuildCanvas(engine);
  // Added before the screen is built, since the three builders below write their labels, panel and
  // template into its fields and bind the buttons to its methods.
  auto* shop = canvas.gameObject().AddComponent<SkinShop>();
  const ThemeSkinShop& looks = GetTheme().skinShop;
  shop->lockedButtonColor = looks.locked;
  shop->unlockedButtonColor = looks.unlocked;
  shop->selectedSkinBackgroundColor = looks.selectedBackground;
  shop->originalSkinBackgroundColor = looks.originalBackground;
  // Escape and Enter press the open panel's buttons, else the way back.
  auto* keys = engine.CreateObject("Keys")->AddComponent<ScreenKeys>();
  // The panel is built last, after the grid and the header it has to cover.
  BuildGrid(canvas, *shop);
  BuildHeader(canvas, *shop, *keys);
  BuildBuyPanel(canvas, *shop, *keys);
}

}  // namespace

void RegisterSkinShopScene(Engine& engine) { engine.RegisterScene(scenes::kSkinShop, BuildShop); }

}  // namespace plumora
