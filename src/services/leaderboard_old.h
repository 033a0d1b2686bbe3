#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/template.h"
#include "platform/ui/ui_event.h"

namespace plumora {

class GameObject;
class HttpClient;
class RectTransform;
class Text;
class TextField;
struct HttpAnswer;

namespace scoreboard {
struct TableRow;
}

/// A notification without arguments or result: an upload has finished.
using FetchID = UIEvent<>;

/// The scene "Leaderboard": the game's own online score board. On the first visit the player
/// chooses a name, which is uploaded with the high score, the coins and the selected skin; the
/// server's answer is the entry's ID, kept in the stored "ID". Later visits update that entry.
/// After either, the board downloads the top entries and the whole list and shows two tables:
/// the top entries, and seven entries around the player's own, which is highlighted.
///
/// The board's address and secret come from the data directory's configuration (see
/// services/scoreboard_config.h) when the screen opens. The secret only ever goes into hashes.
class LeaderboardOld : public Behaviour {
 public:
  /// Notified when an upload has finished.
  FetchID OnIdFetched;
  /// The coin balance.
  Ref<Text> currencyText;
  /// The name-entry panel.
  Ref<GameObject> setUpName_panel;
  /// The field the player types the name into.
  Ref<TextField> player_name;
  /// The warning under the name field, hidden until needed.
  Ref<Text> maxLengthText_warning;
  /// Container of the top-entries rows.
  Ref<RectTransform> displayTop10_root;
  /// Container of the rows around the player.
  Ref<RectTransform> displayPlayerPosition_root;
  /// One table row: children 0 position, 1 name, 2 score (texts), 3 a cell whose first text
  /// shows the coins, 4 the skin picture; the row's own image is its background.
  Template displayRow_template;
  /// Shown while a request is in flight.
  Ref<GameObject> spinner;
  /// The short line that tells the player the board could not be reached, hidden until then.
  Ref<Text> statusLine;

  /// The name panel's confirm: checks the typed name and uploads it.
  void ChooseName();
  /// The back button: to the main menu, whatever is in flight.
  void GoToMainMenu();
  /// Shows `val` coins.
  void DisplayCurrency(int val);
  /// Stores the entry ID an upload brought and downloads both lists.
  void IDFetched();
  /// The top table from a downloaded list.
  void DisplayTop10(std::string_view text);
  /// The table around the player from the downloaded whole list.
  void DisplayPlayerPosition(std::string_view text);

  /// The entry's ID on the server; -1 for none.
  int PlayerId() const { return ID; }
  /// Requests sent and not yet answered.
  int RequestsInFlight() const { return inFlight_; }

  /// Rows of the top table shown at most: the server sends ten, a careless one may send
  /// thousands, and each is a row to build in one frame.
  static constexpr int kMaxTopRows = 100;

 protected:
  void Start() override;

 private:
  /// Timed routines of the requests.
  Routine Upload(std::string name, int score, int gold, int skin);
  Routine UpdatePlayerEntry(int score, int gold, int skin);
  Routine DownloadAll();
  Routine DownloadTop10();
  /// GETs `script` and shows its list through `show`.
  Routine Download(std::string_view script, void (LeaderboardOld::*show)(std::string_view));

  /// Counts a request in flight (the spinner turns) until `Answered`.
  void Sending();
  /// Counts the request out again; a failure shows the status line.
  void Answered(const HttpAnswer& answer);
  /// Builds row `row` of a table under `root`.
  void FillRow(RectTransform& root, const scoreboard::TableRow& row);
  /// The name panel again, saying `why`.
  void Warn(std::string_view why);

  std::string baseUrl;
  /// The shared secret: used only inside hashes, never sent, logged or shown.
  std::string privateKey;
  int ID = -1;
  /// The upload of this visit brought an ID that can be kept.
  bool idFetched_ = false;
  HttpClient* http_ = nullptr;
  int inFlight_ = 0;
  /// The frame that built a table last.
  std::int64_t tableFrame_ = -1;
};

}  // namespace plumora
