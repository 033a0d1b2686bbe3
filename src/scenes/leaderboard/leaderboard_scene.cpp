#include "scenes/leaderboard/leaderboard_scene.h"

#include "common/persistent_managers.h"
#include "common/scene_names.h"
#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/spinner.h"
#include "scenes/kit/widgets.h"
#include "services/leaderboard_old.h"

namespace plumora {

namespace {

using namespace kit;

// Canvas units. A row is 72 tall on a step of 80 (the board's 50 units, see
// services/leaderboard_tables.cpp): ten rows on top, seven around the player.
constexpr float kRowWidth = 960;
constexpr float kRowHeight = 72;
constexpr float kTableWidth = 1000;
constexpr float kTopTableTop = 400;
constexpr float kTopTableHeight = 800;
constexpr float kAroundTableTop = 1310;
constexpr float kAroundTableHeight = 560;
constexpr float kHeaderDrop = 62;
constexpr int kRowFont = 40;
constexpr float kSkinSide = 64;

// The row's own image is its background: clear on the template, faintly striped on every
// second row and strong on the player's own (the alphas are the board's).
void BuildRow(GameObject& row) {
  const Theme& theme = GetTheme();
  row.AddComponent<RectTransform>(RectTransformDef{.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 1},
                                                   .anchoredPosition = {0, -4}, .sizeDelta = {kRowWidth, kRowHeight}});
  row.AddComponent<Image>(ImageDef{.graphic = {.color = theme.secondary.WithAlpha(0), .raycastTarget = false},
                                   .sprite = "art/ui/button_pill.svg",
                                   .sliceBorder = 56});
  Transform& r = row.transform();
  AddLabel(r, "position", TopLeft(0, 0, 100, kRowHeight), "", {.fontSize = kRowFont, .color = theme.highlight});
  AddLabel(r, "name", TopLeft(186, 0, 404, kRowHeight), "",
           {.fontSize = kRowFont, .alignment = TextAnchor::MiddleLeft, .bold = false});
  AddLabel(r, "score", TopLeft(590, 0, 160, kRowHeight), "", {.fontSize = kRowFont, .alignment = TextAnchor::MiddleRight});
  AddCounter(r, {.name = "coins",
                 .place = TopLeft(760, 0, 176, kRowHeight),
                 .textName = "coinsText",
                 .text = "",
                 .iconSide = 44,
                 .iconRight = true,
                 .gap = 10,
                 .style = {.fontSize = kRowFont - 6, .color = theme.textDim, .bold = false}});
  AddImage(r, "skin", TopLeft(104, (kRowHeight - kSkinSide) / 2, kSkinSide, kSkinSide), "art/skins/classic.svg");
}

// A table's header and its container; the top one scrolls when a board sends more rows than fit.
RectTransform* AddTable(Engine& engine, Transform& canvas, const char* name, std::string_view title, float top,
                        float height, bool scrolls) {
  const Theme& theme = GetTheme();
  AddLabel(canvas, std::string(name) + "Title", TopLeft(60, top - kHeaderDrop - 30, 600, 60), title,
           {.fontSize = theme.fonts.caption + 4, .alignment = TextAnchor::MiddleLeft, .color = theme.textDim});
  GameObject* view = CreateUIObject(engine, std::string(name) + "View", canvas,
                                    TopLeft((kCanvasReference.x - kTableWidth) / 2, top, kTableWidth, height));
  GameObject* content = CreateUIObject(engine, name, view->transform(),
                                       {.anchorMin = kTopLeft, .anchorMax = kTopRight, .pivot = {0.5f, 1},
                                        .sizeDelta = {0, height}});
  auto* rect = content->GetComponent<RectTransform>();
  if (scrolls) {
    // Clear, but it takes the drags between the rows.
    view->AddComponent<Image>(ImageDef{.graphic = {.color = {0, 0, 0, 0}}});
    view->AddComponent<RectMask>();
    view->AddComponent<ScrollView>(ScrollViewDef{.content = rect});
  }
  return rect;
}

// The first visit's question, dimming the empty board behind it (the top bar stays above the
// dim, so the way back is always open).
struct NamePanel {
  GameObject* panel;
  Button* confirm;
};
NamePanel BuildNamePanel(Transform& canvas, LeaderboardOld& board) {
  const Theme& theme = GetTheme();
  const Dialog made = AddDialog(canvas, {.name = "setUpName_panel",
                                         .card = At(kCentre, {0, 40}, {900, 760}),
                                         .title = "YOUR NAME",
                                         .titleDrop = 110,
                                         .shown = true});
  Transform& card = *made.card;
  AddLabel(card, "Hint", At(kTop, {0, -226}, {800, 80}), "Pick the name the score board shows",
           {.fontSize = theme.fonts.caption, .color = theme.textDim, .bold = false});
  board.player_name = AddTextField(card, {.name = "player_name",
                                          .place = At(kTop, {0, -356}, {720, 110}),
                                          .placeholder = "Your name",
                                          .fontSize = theme.fonts.label});
  Text* warning = AddLabel(card, "maxLengthText_warning", At(kTop, {0, -462}, {760, 70}), "",
                           {.fontSize = theme.fonts.caption, .color = theme.warning});
  warning->gameObject().SetActive(false);
  board.maxLengthText_warning = warning;
  Button* confirm = AddPillButton(card, {.name = "ChooseName",
                       .place = At(kBottom, {0, 130}, theme.sizes.pillButton),
                       .caption = "OK",
                       .icon = "art/ui/icon_check.svg",
                       .face = theme.success,
                       .onClick = [b = Ref<LeaderboardOld>(&board)] {
                         if (b) b->ChooseName();
                       }});
  board.setUpName_panel = made.dialog;
  return {made.dialog, confirm};
}

void BuildLeaderboard(Engine& engine) {
  Engine::BuildScope build(engine);
  EnsurePersistentManagers(engine);
  BuildBackdrop(engine);
  const Theme& theme = GetTheme();
  Transform& canvas = BuildCanvas(engine);
  auto* board = engine.CreateObject("Leaderboard")->AddComponent<LeaderboardOld>();
  auto* keys = canvas.gameObject().AddComponent<ScreenKeys>();

  board->displayTop10_root = AddTable(engine, canvas, "displayTop10_root", "TOP 10", kTopTableTop, kTopTableHeight, true);
  board->displayPlayerPosition_root =
      AddTable(engine, canvas, "displayPlayerPosition_root", "AROUND YOU", kAroundTableTop, kAroundTableHeight, false);
  board->displayRow_template = Template("displayRow_template", BuildRow);

  board->spinner = AddSpinner(canvas, "spinner", At(kTop, {0, -(kTopTableTop + 340)}, Square(120)));
  const NamePanel name = BuildNamePanel(canvas, *board);

  // On the top table's header row, beside the table it explains, and above the name panel's
  // dim: a failed upload brings the panel back under this line.
  Text* status = AddLabel(canvas, "statusLine", TopLeft(300, kTopTableTop - kHeaderDrop - 30, 720, 60), "",
                          {.fontSize = theme.fonts.caption - 4, .alignment = TextAnchor::MiddleRight,
                           .color = theme.warning, .bold = false});
  status->gameObject().SetActive(false);
  board->statusLine = status;

  AddLabel(canvas, "Title", At(kTop, {0, -250}, {900, 120}), "SCORES", {.fontSize = theme.fonts.title});
  // Where the menu has its settings, as on the other screens off the menu.
  Button* back = AddRoundButton(canvas, {.name = "GoToMainMenu", .place = At(kTopLeft, {115, -115}, Square(150)),
                                         .icon = "art/ui/icon_arrow_left.svg", .onClick = [b = Ref<LeaderboardOld>(board)] {
                                           if (b) b->GoToMainMenu();
                                         }});
  board->currencyText = AddCoinPlate(canvas, "currencyText");
  keys->bindings = {{.when = name.panel, .back = back, .confirm = name.confirm}, {.back = back}};
}

}  // namespace

void RegisterLeaderboardScene(Engine& engine) { engine.RegisterScene(scenes::kLeaderboard, BuildLeaderboard); }

}  // namespace plumora
