// The score board's two tables, built from the downloaded lists by the protocol library's
// table rules (services/leaderboard_old.cpp sends the requests).
#include <string>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "scoreboard/board_tables.h"
#include "scoreboard/list_format.h"
#include "scoreboard/protocol.h"
#include "services/board_texts.h"
#include "services/leaderboard_old.h"

namespace plumora {

namespace {

using namespace scoreboard;

enum RowChild { kPosition = 0, kName = 1, kScore = 2, kCoins = 3, kSkin = 4 };

/// Rows stand 50 board units apart; a board unit is this many canvas units, so that the
/// top ten and the seven around the player fit one upright screen together.
constexpr float kCanvasUnitsPerBoardUnit = 1.6f;
constexpr float kRowStep = 50 * kCanvasUnitsPerBoardUnit;

/// The first text at or below child `index` of `row`.
Text* CellText(GameObject& row, int index) {
  if (row.transform().ChildCount() <= index) return nullptr;
  return row.transform().Child(index).gameObject().GetComponentInChildren<Text>(true);
}

// Takes away the rows a table shows: a second upload in one visit (after a failed one) builds
// the tables again.
void ClearRows(RectTransform& root) {
  Engine& engine = root.gameObject().GetEngine();
  for (int i = 0; i < root.transform().ChildCount(); ++i) {
    GameObject& row = root.transform().Child(i).gameObject();
    row.SetActive(false);
    engine.Destroy(&row);
  }
}

void SetCell(GameObject& row, int index, std::string_view text) {
  if (Text* cell = CellText(row, index)) cell->SetText(board_texts::Printable(text, board_texts::kCellBytes));
}

}  // namespace

void LeaderboardOld::FillRow(RectTransform& root, const TableRow& row) {
  GameObject* made = gameObject().GetEngine().Instantiate(displayRow_template, &root.transform());
  made->SetName("displayRow_template." + std::to_string(row.place));
  SetCell(*made, kPosition, std::to_string(row.position));
  SetCell(*made, kName, row.fields[kFieldName]);
  SetCell(*made, kScore, row.fields[kFieldScore]);
  SetCell(*made, kCoins, row.fields[kFieldGold]);

  if (const std::optional<int> skin = ParseSkinNumber(row.fields[kFieldSkin])) {
    const MainGameManager* store = MainGameManager::instance.Get();
    Image* picture = made->transform().ChildCount() > kSkin
                         ? made->transform().Child(kSkin).gameObject().GetComponent<Image>()
                         : nullptr;
    if (store != nullptr && picture != nullptr) picture->SetSprite(store->GetCompleteSkinImage(*skin));
  } else {
    Log::Info("Could't parse skin number;");
  }

  if (auto* rect = made->GetComponent<RectTransform>()) {
    rect->anchoredPosition.y -= kRowStep * static_cast<float>(row.place);
  }
  if (row.backgroundAlpha) {
    if (auto* background = made->GetComponent<Image>()) {
      background->SetColor(background->GetColor().WithAlpha(*row.backgroundAlpha));
    }
  }
}

void LeaderboardOld::DisplayTop10(std::string_view text) {
  RectTransform* root = displayTop10_root.Get();
  if (root == nullptr || !displayRow_template.IsSet()) return;
  ClearRows(*root);
  constexpr auto kMost = static_cast<std::size_t>(kMaxTopRows);
  const std::vector<TableRow> rows = TopTable(text, ID, kMost + 1);
  if (rows.size() > kMost) Log::Warning("scoreboard: the top list holds more than ", kMost, " entries; showing the first ", kMost);
  const std::size_t shown = std::min(rows.size(), kMost);
  for (std::size_t i = 0; i < shown; ++i) FillRow(*root, rows[i]);
  // A list longer than its view scrolls: the container is as tall as its rows.
  root->SetSizeWithCurrentAnchors({root->Size().x, kRowStep * static_cast<float>(shown)});
}

void LeaderboardOld::DisplayPlayerPosition(std::string_view text) {
  RectTransform* root = displayPlayerPosition_root.Get();
  if (root == nullptr || !displayRow_template.IsSet()) return;
  ClearRows(*root);
  const PlayerWindow window = WindowAroundPlayer(text, ID);
  if (!window.found) {
    Log::Info("ERROR: No ID found in database for ID: ", ID);
    return;
  }
  for (std::size_t index : window.reverseQueue) Log::Info("Reverse queue: ", index);
  for (const TableRow& row : window.rows) FillRow(*root, row);
  Log::Info("FINISH");
}

}  // namespace plumora
