// The "Leaderboard" screen against a board the test scripts: what a first visit sends and in
// which order, what it keeps, the name panel's refusals, the update of a later visit, the two
// tables as the dump shows them, and leaving while the board does not answer.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "board_server_process.h"
#include "common/settings_keys.h"
#include "leaderboard_scene.h"
#include "misbehaving_servers.h"
#include "platform/log/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/stored_settings.h"
#include "progress/main_game_manager.h"
#include "scoreboard/protocol.h"
#include "services/leaderboard_old.h"

namespace plumora::test {
namespace {

using scoreboard::kDownloadAllScript;
using scoreboard::kDownloadTopScript;
using scoreboard::kUpdateScript;
using scoreboard::kUploadScript;

// As std::string these join with "POST " or "answered " to give the board's event texts, and they
// also pick the script whose answer a test sets.
const std::string kUpload(kUploadScript);
const std::string kUpdate(kUpdateScript);
const std::string kAll(kDownloadAllScript);
const std::string kTop(kDownloadTopScript);

// Call it before Open(), which starts the game on the stored settings.
void StoreProgress(int highscore, int coins, int skin) {
  StoredSettings::Set(keys::Highscore, highscore);
  StoredSettings::Set(keys::currency, coins);
  StoredSettings::Set(keys::selectedSkin, skin);
}

// Every captured log line, one a line, to look for a text in all of them.
std::string WholeLog() {
  // The newline after each line lets a search such as "FINISH\n" match only at a line's end.
  std::string log;
  for (const LogLine& line : Log::Captured()) log += line.text + "\n";
  return log;
}

// Reads the running game's catalogue without a bounds check, so call it after Open() and with a
// skin that exists.
std::string SkinPicture(int skin) { return MainGameManager::instance->skins[static_cast<std::size_t>(skin)].complete; }

TEST_F(LeaderboardScene, FirstVisitUploadsTheNameThenDownloadsBothListsAndKeepsTheId) {
  StoreProgress(340, 1500, 3);
  // The answer waits a little, so a download sent before it would show in the order.
  board_.Answer(kUpload, {.body = "42\n", .delay = std::chrono::milliseconds(150)});
  // Entry 42 carries the ID the upload returns, which makes the player the second row of both
  // tables.
  const std::string list = "7|Moth|900|0|0+42|Kiwi|340|1500|3+12|Wren|10|5|1+";
  board_.Answer(kAll, {.body = list});
  board_.Answer(kTop, {.body = list});
  Open();
  EXPECT_EQ(TextOf("currencyText"), "1500");
  ASSERT_FALSE(Widget("setUpName_panel").is_null());
  // Half a minute's worth is not needed: thirty frames give a request sent too early the chance to
  // show up.
  Frames(30);
  EXPECT_TRUE(board_.Requests().empty()) << "a first visit asks for the name before it sends anything";

  ChooseName("Kiwi");
  EXPECT_TRUE(Widget("setUpName_panel").is_null());
  EXPECT_FALSE(Widget("spinner").is_null()) << "the spinner turns while the upload is out";
  ASSERT_TRUE(RunUntilAnswered());
  EXPECT_TRUE(Widget("spinner").is_null());

  const std::vector<std::string> events = board_.Events();
  // Three requests with one "answered" event each make six.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0], "POST " + kUpload);
  EXPECT_EQ(events[1], "answered " + kUpload);
  // The two downloads may arrive in either order, so they are looked for anywhere from the third
  // event on.
  for (const std::string& get : {"GET " + kAll, "GET " + kTop}) {
    EXPECT_NE(std::find(events.begin() + 2, events.end(), get), events.end()) << get << " after the upload's answer";
  }
  // The comparison includes the order of the fields. The expected hash comes from the score
  // board's own protocol function, so the game and the board are held to the same rule.
  const std::vector<std::string> form = {"name=Kiwi", "score=340", "gold=1500", "skin=3",
                                         "hash=" + scoreboard::UploadHash("Kiwi", "340", kTestSecret)};
  EXPECT_EQ(board_.Requests()[0].fields, form);

  EXPECT_EQ(StoredSettings::Get(keys::ID), 42);
  EXPECT_EQ(StoredSettings::Get(keys::DatabaseSetName), 1);
  EXPECT_EQ(leaderboard().PlayerId(), 42);

  for (const char* table : {"displayTop10_root", "displayPlayerPosition_root"}) {
    SCOPED_TRACE(table);
    const std::string rows = std::string(table) + "/displayRow_template.";
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Moth", "Kiwi", "Wren"}));
    // The player's row is the second: striped rows would be 0.11, the player's stands out.
    const nlohmann::json player = Widget(rows + "1");
    ASSERT_FALSE(player.is_null());
    EXPECT_NEAR(player["color"][3].get<double>(), 0.7, 1e-3);
    // A row with a clear background is not in the dump at all, so null is the expected reading.
    EXPECT_TRUE(Widget(rows + "0").is_null()) << "the first row keeps the template's clear background";
    EXPECT_EQ(Widget(rows + "1/position")["text"], "2");
    EXPECT_EQ(Widget(rows + "1/score")["text"], "340");
    EXPECT_EQ(Widget(rows + "1/coins/coinsText")["text"], "1500");
    // The pictures follow the last field of each entry: 3 for Kiwi, 1 for Wren.
    EXPECT_EQ(Widget(rows + "1/skin")["sprite"], SkinPicture(3));
    EXPECT_EQ(Widget(rows + "2/skin")["sprite"], SkinPicture(1));
    const double step = Widget(rows + "1/name")["rect"][1].get<double>() - Widget(rows + "0/name")["rect"][1].get<double>();
    EXPECT_NEAR(step, 80, 1e-3) << "rows stand 50 board units of 1.6 canvas units apart";
  }

  const std::string log = WholeLog();
  // Each search starts where the last one matched, which checks the order as well as the presence.
  // A missing line leaves the position alone, so the lines after it are still checked.
  std::size_t at = 0;
  for (const char* line : {"Trying to upload...\n", "No error :) www.text, id: 42\n\n",
                           "Finished fetching ID, calling IDFetch() with event.\n", "IDFetched() call, ID is: 42\n",
                           "Reverse queue: 0\n", "FINISH\n"}) {
    const std::size_t found = log.find(line, at);
    EXPECT_NE(found, std::string::npos) << "no line \"" << line << "\" after the ones before it in:\n" << log;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(log.find(kTestSecret), std::string::npos);
  EXPECT_EQ(Dump().find(kTestSecret), std::string::npos);
}

TEST_F(LeaderboardScene, NamePanelRefusesNamesTheBoardCannotTakeAndSendsNothing) {
  // Each name breaks a different rule. "|" parts the fields of a list and "+" its entries, so a
  // name holding either would split its own entry.
  const struct {
    std::string name;
    const char* warning;
  } cases[] = {
      {std::string(16, 'a'), "max length: 15 characters"},
      {"", "choose a name"},
      {"a|b", "no \"|\" or \"+\" in a name"},
      {" Kiwi", "no spaces at the start or end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarting for each case keeps the last case's warning and typed text from counting for this
    // one.
    Open();
    ChooseName(c.name);
    Frames(30);
    EXPECT_FALSE(Widget("setUpName_panel").is_null());
    EXPECT_EQ(Widget("maxLengthText_warning")["text"], c.warning);
  }
  EXPECT_TRUE(board_.Requests().empty());

  // Fifteen units is the longest name taken: a bird past U+FFFF counts two.
  board_.Answer(kUpload, {.body = "5"});
  // The bird is one character of four bytes but two UTF-16 units, so 2 + 13 = 15 units fit
  // although the string has 17 bytes. The b's are a separate string because a hex escape would
  // take a following "b" as another digit.
  const std::string fifteen = "\xf0\x9f\x90\xa6" + std::string(13, 'b');
  Open();
  EXPECT_TRUE(Widget("maxLengthText_warning").is_null()) << "hidden until needed";
  ChooseName(fifteen);
  ASSERT_TRUE(RunUntilAnswered());
  ASSERT_FALSE(board_.Requests().empty());
  EXPECT_EQ(board_.Requests()[0].fields[0], "name=" + fifteen);
  EXPECT_EQ(StoredSettings::Get(keys::ID), 5);
}

// Replaces the file that SetUp() wrote; call it before Open() so that the restarted game reads the
// new address.
void PointAt(const std::filesystem::path& dataDir, const std::string& baseUrl) {
  std::ofstream(dataDir / "scoreboard.json") << nlohmann::json{{"baseUrl", baseUrl}, {"privateKey", kTestSecret}}.dump();
}

TEST_F(LeaderboardScene, AFailedUploadKeepsNothingAndAsksForTheNameAgain) {
  const std::string nobody = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/leaderboards_database/";
  const std::string list = "3|Moth|5|0|0+8|Kiwi|0|0|0+";
  // Both lists keep working in the cases where the board is reachable, so the tables fill even
  // though the upload fails.
  board_.Answer(kAll, {.body = list});
  board_.Answer(kTop, {.body = list});
  const char* badly = "The score board is not answering properly";
  // An answer with status 200 but no usable ID leaves the status line hidden, while an error
  // status or no connection fills it. 99999999999 is all digits yet past the largest 32-bit int,
  // 2147483647, so it counts as no ID. Only status 400 blames the name itself.
  const struct {
    const char* what;
    ScriptedAnswer answer;
    const char* warning;
    const char* logged;
    /// The status line; none when the board answered (only not with an ID).
    const char* status = nullptr;
    bool unreachable = false;
  } cases[] = {
      {"no board", {}, "no connection: try again", nullptr, "Can't reach the score board right now", true},
      {"no number", {.body = "hash?"}, "not saved: try again", "String could not be parsed."},
      {"an ID past an int", {.body = "99999999999"}, "not saved: try again", "String could not be parsed."},
      {"board failing", {.status = 503, .body = "unavailable"}, "not saved: try again", "www.error: HTTP 503 unavailable", badly},
      {"refused name", {.status = 400, .body = "name"}, "not accepted: try another name", "www.error: HTTP 400 name", badly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a line logged by an earlier case could satisfy the checks of this one.
    Log::ClearCapture();
    board_.Answer(kUpload, c.answer);
    // In the unreachable case the scripted answer is never asked for, because the address leads to
    // a closed port.
    PointAt(progress_.Path(), c.unreachable ? nobody : board_.BaseUrl());
    Open();
    ChooseName("Kiwi");
    ASSERT_TRUE(RunUntilAnswered());
    if (c.logged != nullptr) {
      EXPECT_TRUE(Log::Contains(LogLevel::Info, c.logged)) << WholeLog();
    }
    if (c.status != nullptr) {
      EXPECT_EQ(Widget("statusLine")["text"], c.status);
    } else {
      EXPECT_TRUE(Widget("statusLine").is_null());
    }
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "IDFetched() call, ID is: -1"));
    // Both keys read -1 while no entry is kept, and that is what makes the next visit a first
    // visit again.
    EXPECT_EQ(StoredSettings::Get(keys::DatabaseSetName), -1) << "the next visit asks for the name again";
    EXPECT_EQ(StoredSettings::Get(keys::ID), -1);
    EXPECT_FALSE(Widget("setUpName_panel").is_null());
    EXPECT_EQ(Widget("maxLengthText_warning")["text"], c.warning);
    EXPECT_EQ(Widget("player_name")["text"], "Kiwi") << "the name is kept for another try";
  }

  // The same visit's second try goes through, and the tables are built anew, not twice.
  ASSERT_EQ(Names("displayTop10_root"), (std::vector<std::string>{"Moth", "Kiwi"}));
  // 8 is Kiwi's ID in the list above, so after this try the second row becomes the player's.
  board_.Answer(kUpload, {.body = "8"});
  // Only the button is pressed: the name must still be in the field from the failed try.
  ASSERT_TRUE(Click("ChooseName"));
  ASSERT_TRUE(RunUntilAnswered());
  Frames();
  EXPECT_EQ(StoredSettings::Get(keys::ID), 8);
  EXPECT_EQ(StoredSettings::Get(keys::DatabaseSetName), 1);
  EXPECT_EQ(Names("displayTop10_root"), (std::vector<std::string>{"Moth", "Kiwi"}));
  EXPECT_NEAR(Widget("displayPlayerPosition_root/displayRow_template.1")["color"][3].get<double>(), 0.7, 1e-3);
}

TEST_F(LeaderboardScene, ALaterVisitUpdatesTheStoredEntryAndShowsTheWindowAroundIt) {
  StoreProgress(500, 20, 2);
  // These two settings together make this a later visit: no name panel, and an update of entry 42
  // in place of an upload.
  StoredSettings::Set(keys::DatabaseSetName, 1);
  StoredSettings::Set(keys::ID, 42);
  board_.Answer(kUpdate, {.body = "updated"});
  std::string list;
  // The scores run from 999 down to 991, all above the player's 500, which puts the player tenth.
  for (int id = 1; id <= 9; ++id) list += std::to_string(id) + "|P" + std::to_string(id) + "|" + std::to_string(1000 - id) + "|0|0+";
  list += "42|Me|500|20|2+";
  board_.Answer(kAll, {.body = list});
  board_.Answer(kTop, {.body = list});
  Open();
  EXPECT_TRUE(Widget("setUpName_panel").is_null());
  ASSERT_TRUE(RunUntilAnswered());

  const std::vector<std::string> events = board_.Events();
  // Only the update and its answer have a fixed place; the download events that follow are left
  // open.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "POST " + kUpdate);
  EXPECT_EQ(events[1], "answered " + kUpdate);
  // An update finds its entry by ID and sends no name, so its hash is made from the score and the
  // secret alone.
  const std::vector<std::string> form = {"ID=42", "score=500", "gold=20", "skin=2",
                                         "hash=" + scoreboard::UpdateHash("500", kTestSecret)};
  EXPECT_EQ(board_.Requests()[0].fields, form);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Trying to update entry with ID: 42 ..."));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "updated"));

  // Tenth of ten: the three before it and itself, the player's row last and highlighted.
  EXPECT_EQ(Names("displayPlayerPosition_root"), (std::vector<std::string>{"P7", "P8", "P9", "Me"}));
  const std::string window = "displayPlayerPosition_root/displayRow_template.";
  // Rows are numbered within the window but show the place in the whole list: row 0 is place 7 and
  // row 3 is place 10.
  EXPECT_EQ(Widget(window + "0/position")["text"], "7");
  // Row 1 has the stripe's opacity; row 3 would be striped too, but the player's highlight takes
  // its place.
  EXPECT_NEAR(Widget(window + "1")["color"][3].get<double>(), 0.11, 1e-3);
  EXPECT_NEAR(Widget(window + "3")["color"][3].get<double>(), 0.7, 1e-3);
  EXPECT_EQ(Names("displayTop10_root").size(), 10u);
  EXPECT_TRUE(Widget("statusLine").is_null());
}

TEST_F(LeaderboardScene, TablesShowWhatACarelessBoardSendsWithinBounds) {
  StoredSettings::Set(keys::DatabaseSetName, 1);
  StoredSettings::Set(keys::ID, 42);
  board_.Answer(kUpdate, {.body = "updated"});
  // A skin that is no number, one past the catalogue, a short entry, a blank piece, a name no
  // board keeps, and far more entries than a top list holds.
  std::string top = "1|A|10|1|x+2|B|9|1|999+ +3|C|8+4|" + std::string(5000, 'W') + "|7|7|0+5|Bad\xff\x01Name|6|6|0+";
  // With the five odd entries above, this makes 150, fifty more than the table builds.
  for (int i = 6; i <= 150; ++i) top += std::to_string(i) + "|N|1|1|0+";
  board_.Answer(kTop, {.body = top});
  // This list has no entry 42, so the table around the player has no row to centre on and stays
  // empty.
  board_.Answer(kAll, {.body = "1|A|10|1|0+"});
  Open();
  ASSERT_TRUE(RunUntilAnswered());

  const std::string rows = "displayTop10_root/displayRow_template.";
  EXPECT_EQ(Widget(rows + "0/skin")["sprite"], "art/skins/classic.svg") << "the template's picture stays";
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Could't parse skin number;"));
  // 999 is a number but past the catalogue, so skin 0 is shown, whereas the "x" above leaves the
  // template's picture.
  EXPECT_EQ(Widget(rows + "1/skin")["sprite"], SkinPicture(0));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Skin out of bound. Wrong entry in database? Not updated game? Will return default skin 0."));
  // The blank piece between B and C takes neither a row nor a place, so C is third.
  EXPECT_EQ(Widget(rows + "2/position")["text"], "3");
  EXPECT_EQ(Widget(rows + "2/name")["text"], "C");
  // C's entry ends after its score; the missing field shows as empty text and the row is still
  // built.
  EXPECT_EQ(Widget(rows + "2/coins/coinsText")["text"], "");
  // Of the 5000 letters 45 are left, followed by the three bytes of a single ellipsis character.
  EXPECT_EQ(Widget(rows + "3/name")["text"], std::string(45, 'W') + "\xE2\x80\xA6") << "a cell shows a bounded text";
  // The invalid byte and the control character each become one U+FFFD replacement character.
  EXPECT_EQ(Widget(rows + "4/name")["text"], "Bad\xEF\xBF\xBD\xEF\xBF\xBDName") << "and only text";
  // Rows past the view scroll; past a hundred, none are built.
  EXPECT_TRUE(Widget(rows + "12").is_null()) << "below the view";
  // Looked up in the engine because rows scrolled out of view are not in the dump. The numbers
  // start at 0, so the hundredth row is 99. The other table is empty here, so a match can only be
  // from the top list.
  EXPECT_TRUE(engine().Find("displayRow_template.99") != nullptr);
  EXPECT_TRUE(engine().Find("displayRow_template.100") == nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "scoreboard: the top list holds more than 100 entries; showing the first 100"));

  EXPECT_TRUE(Log::Contains(LogLevel::Info, "ERROR: No ID found in database for ID: 42"));
  EXPECT_TRUE(Names("displayPlayerPosition_root").empty());
}

TEST_F(LeaderboardScene, BackButtonLeavesWhileTheBoardHangs) {
  const SilentServer silent;
  PointAt(progress_.Path(), "http://127.0.0.1:" + std::to_string(silent.Port()) + "/leaderboards_database/");
  StoredSettings::Set(keys::DatabaseSetName, 1);
  StoredSettings::Set(keys::ID, 3);
  Open();
  Frames(5);
  // Just the update is out: the downloads wait for its answer, which never comes.
  EXPECT_EQ(leaderboard().RequestsInFlight(), 1);
  EXPECT_FALSE(Widget("spinner").is_null());
  ASSERT_TRUE(Click("GoToMainMenu"));
  // The click only starts the way back; these frames let the scene change and the old screen go
  // before the checks.
  Frames(2);
  EXPECT_EQ(engine().ActiveScene(), "Menu");
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "TRIGGER"));
  EXPECT_EQ(engine().GetModule<HttpClient>()->InFlight(), 0u) << "the request went with the screen";
  // Leaving in the middle of an update must not cost the player their entry.
  EXPECT_EQ(StoredSettings::Get(keys::ID), 3);
}

}  // namespace
}  // namespace plumora::test
