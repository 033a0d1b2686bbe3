// The game services' leaderboard view: a tab for each board, the shown board's best scores
// with their rank and day, and a word when a board has none yet.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/my_utils.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/widgets.h"
#include "scenes/native_views/view_parts.h"

namespace plumora::native_views {

using namespace kit;

namespace {

// This is both the list's row height and the height of the score label in FillEntry, so the score
// stays centred vertically in its row.
constexpr float kRowHeight = 150;
constexpr float kTabsTop = 290;
// Measured down from the card's top. A board's page fills the rest above a bottom margin of 40:
// 1720 - 500 - 40 leaves it 1180 high.
constexpr float kListTop = 500;

/// What the player calls a board.
std::string BoardTitle(const std::string& globalId) {
  if (globalId == "HighScore") return "BEST RUNS";
  if (globalId == "SwishHighScore") return "SWISH";
  // A board without a name here shows its raw id, so its tab still has a caption.
  return globalId;
}

const char* ScopeCaption(LeaderboardTimeScope scope) {
  // Without a default case a compiler can warn when a new scope has no caption; the return after
  // the switch covers a value outside the enumerators.
  switch (scope) {
    case LeaderboardTimeScope::Today: return "TODAY";
    case LeaderboardTimeScope::Week: return "THIS WEEK";
    case LeaderboardTimeScope::AllTime: return "ALL TIME";
  }
  return "ALL TIME";
}

/// "2025-03-14" -> "14 Mar 2025"; a day in any other form stays as it is.
std::string DayText(const std::string& date) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int year = 0;
  int month = 0;
  int day = 0;
  char end = 0;
  // The trailing %c matches only if something follows the day: "2025-03-14" converts three fields
  // and passes, while "2025-03-14T09" converts four and comes back unchanged. The month test keeps
  // the index into kMonths between 0 and 11.
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 || month < 1 || month > 12) return date;
  return std::to_string(day) + " " + kMonths[month - 1] + " " + std::to_string(year);
}

/// The medal colours of the first three places; the rest wear the panel's blue.
Color RankColor(int rank) {
  const Theme& theme = GetTheme();
  switch (rank) {
    case 1: return theme.highlight;
    case 2: return Color::Hex(0xC9CDF2);
    case 3: return theme.accent;
    default: return theme.secondary.WithAlpha(0.7f);
  }
}

// The panel goes on the row object itself; medal, score and date become its children. First place
// gets a denser panel and a highlighted score, and the medal's number changes colour after third
// place, in step with RankColor.
void FillEntry(Transform& row, const LeaderboardEntry& entry) {
  const Theme& theme = GetTheme();
  row.gameObject().AddComponent<Image>(ImageDef{.graphic = {.color = theme.secondary.WithAlpha(entry.rank == 1 ? 0.5f : 0.3f),
                                                            .raycastTarget = false},
                                                .sprite = "art/ui/panel.svg",
                                                .sliceBorder = 40});
  Image* medal = AddImage(row, "Rank", At(kLeft, {90, 0}, Square(100)), "art/ui/button_round.svg", RankColor(entry.rank));
  AddLabel(medal->transform(), "Number", Stretched(), std::to_string(entry.rank),
           {.fontSize = 46, .color = entry.rank <= 3 ? theme.sky : theme.text});
  AddLabel(row, "Score", TopLeft(180, 0, 440, kRowHeight), MyUtils::NiceFormatNumbers(std::to_string(entry.score)),
           {.fontSize = 64, .alignment = TextAnchor::MiddleLeft, .color = entry.rank == 1 ? theme.highlight : theme.text});
  // Anchor and pivot both sit on the right, so the date's right edge stays 40 inside the row
  // whatever the row's width.
  AddLabel(row, "Date", {.anchorMin = kRight, .anchorMax = kRight, .pivot = {1, 0.5f}, .anchoredPosition = {-40, 0},
                         .sizeDelta = {320, 60}},
           DayText(entry.date), {.fontSize = 34, .alignment = TextAnchor::MiddleRight, .color = theme.textDim, .bold = false});
}

/// One board's scores, or the word that it has none.
GameObject* AddBoard(Transform& card, std::size_t index, const LeaderboardBoard& board) {
  const Theme& theme = GetTheme();
  GameObject* page = CreateUIObject(card.gameObject().GetEngine(), "Board." + std::to_string(index), card,
                                    TopLeft(30, kListTop, kCardWidth - 60, kCardHeight - kListTop - 40));
  if (board.entries.empty()) {
    AddImage(page->transform(), "Empty", At(kTop, {0, -220}, Square(200)), "art/ui/icon_leaderboard.svg",
             theme.textDim.WithAlpha(0.5f));
    AddLabel(page->transform(), "EmptyTitle", At(kTop, {0, -390}, {800, 72}), "No scores yet", {.fontSize = 56});
    AddBodyText(page->transform(), "EmptyHint", At(kTop, {0, -530}, {760, 130}),
                board.globalId == "HighScore" ? "Finish a run and your best scores show up here, with the day you flew them."
                                              : "Scores on this board show up here, with the day they were reached.");
    return page;
  }
  // The row callback holds a reference to the board, not a copy, so the board must stay alive for
  // as long as the list can call it.
  AddScrollList(page->transform(), {.name = "Scores", .place = Stretched(), .rowName = "Score",
                                    .rows = static_cast<int>(board.entries.size()), .rowHeight = kRowHeight,
                                    .spacing = 16, .inset = 10},
                [&board](Transform& row, int i) { FillEntry(row, board.entries[static_cast<std::size_t>(i)]); });
  return page;
}

}  // namespace

// Builds the sheet, then a tab and a page for each board, all pages in the same place on the card.
// Switching tabs builds nothing; it only changes which page is active and how the tabs are
// coloured.
GameObject* BuildLeaderboardView(Engine& engine, const LeaderboardViewContent& content, std::function<void()> close) {
  const Theme& theme = GetTheme();
  const ViewSheet sheet = AddViewSheet(engine, "LeaderboardView", "LEADERBOARD", content.player, "CloseLeaderboardView",
                                       std::move(close));
  Transform& card = *sheet.card;

  // The two vectors run in parallel: entry i of each belongs to board i, so they must be filled
  // together. Show tests each reference before use, and an index past the end hides every page.
  struct Tabs {
    std::vector<Ref<GameObject>> boards;
    std::vector<Ref<Image>> faces;
    void Show(std::size_t shown) const {
      for (std::size_t i = 0; i < boards.size(); ++i) {
        if (GameObject* board = boards[i].Get()) board->SetActive(i == shown);
        if (Image* face = faces[i].Get()) face->SetColor(i == shown ? GetTheme().accent : GetTheme().secondary.WithAlpha(0.5f));
      }
    }
  };
  // Shared because the click handlers outlive this function. Each handler captures the pointer
  // while the vectors are still being filled, and sees all the tabs by the time it runs.
  auto tabs = std::make_shared<Tabs>();
  const std::size_t count = content.boards.size();
  // Tabs share 900 units with a gap of 20 each, up to 420 wide: two get min(420, 430) = 420, three
  // get 280. No boards means no division by zero.
  const float tabWidth = count == 0 ? 0 : std::min(420.0f, (kCardWidth - 100) / static_cast<float>(count) - 20);
  for (std::size_t i = 0; i < count; ++i) {
    const LeaderboardBoard& board = content.boards[i];
    // Centres the group on the card: two tabs of 420 land at -220 and 220, and a single tab at 0.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (tabWidth + 20);
    Button* tab = AddPillButton(card, {.name = "Tab." + board.globalId, .place = At(kTop, {x, -kTabsTop - 55}, {tabWidth, 110}),
                                       .caption = BoardTitle(board.globalId), .fontSize = 42, .sliceBorder = 55,
                                       .onClick = [tabs, i] { tabs->Show(i); }});
    tabs->faces.push_back(tab->gameObject().GetComponent<Image>());
    tabs->boards.push_back(AddBoard(card, i, board));
  }
  AddLabel(card, "Scope", At(kTop, {0, -kListTop + 45}, {600, 50}), ScopeCaption(content.scope),
           {.fontSize = 32, .color = theme.textDim});
  // Has to follow the loop, since AddBoard leaves every page active and Show reaches only the
  // pages already listed.
  tabs->Show(content.shown);
  return sheet.root;
}

}  // namespace plumora::native_views
