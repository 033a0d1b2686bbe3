// The score board's protocol as both sides speak it: hashes, forms, the upload answer, the
// list format and the two tables the client builds from it.
#include <gtest/gtest.h>

#include "scoreboard/board_tables.h"
#include "scoreboard/list_format.h"
#include "scoreboard/md5.h"
#include "scoreboard/player_name.h"
#include "scoreboard/protocol.h"

namespace plumora::scoreboard {
namespace {

TEST(ScoreboardHash, IsLowercaseHexMd5OfUtf8) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // Bytes below 16 keep their leading zero: MD5("a") starts with 0c.
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  // The two bytes C3 A9 are hashed, not the code point E9.
  EXPECT_EQ(Md5Hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");  // "é" as UTF-8
}

// An upload hashes name, score and key joined without separators. An update has no name in its
// hash and puts the key on both sides of the score, so the same score gives a different input for
// each.
TEST(ScoreboardHash, UploadAndUpdateHashTheirOwnInputs) {
  EXPECT_EQ(UploadHash("Kiwi", "340", "secret"), Md5Hex("Kiwi340secret"));
  EXPECT_EQ(UpdateHash("340", "secret"), Md5Hex("secret340secret"));
}

// A shared prefix is not enough: a different last character fails, and so does a text one
// character shorter.
TEST(ScoreboardHash, ComparisonNeedsEveryCharacter) {
  EXPECT_TRUE(HashesEqual("0cc175b9", "0cc175b9"));
  EXPECT_FALSE(HashesEqual("0cc175b9", "0cc175b8"));
  EXPECT_FALSE(HashesEqual("0cc175b9", "0cc175b"));
  EXPECT_FALSE(HashesEqual("", "0"));
}

TEST(ScoreboardForms, FieldsGoInTheClientsOrder) {
  const FormFields upload = UploadForm("Kiwi", {340, 1500, 3}, "secret");
  const FormFields expectedUpload = {
      {"name", "Kiwi"}, {"score", "340"}, {"gold", "1500"}, {"skin", "3"}, {"hash", Md5Hex("Kiwi340secret")}};
  EXPECT_EQ(upload, expectedUpload);
  // Gold and skin travel in the form but take no part in the hash. A negative score is hashed with
  // its minus sign, here as "secret-7secret".
  const FormFields update = UpdateForm(42, {-7, 0, 12}, "secret");
  const FormFields expectedUpdate = {
      {"ID", "42"}, {"score", "-7"}, {"gold", "0"}, {"skin", "12"}, {"hash", Md5Hex("secret-7secret")}};
  EXPECT_EQ(update, expectedUpdate);
}

// White space may surround the number, but the rest must be one optional sign and digits to the
// end. Zero and -1 parse too, so a result is not yet a proof of a usable ID. Twenty nines exceed
// 64 bits and give nullopt, not a clipped value.
TEST(ScoreboardUploadAnswer, ParsesADecimalWithSpaceAndSign) {
  const struct {
    const char* text;
    std::optional<std::int64_t> id;
  } cases[] = {
      {"42\n", 42}, {"  42 \r\n", 42}, {"+42", 42}, {"-1", -1}, {"0", 0},
      {"", std::nullopt}, {"\n", std::nullopt}, {"4 2", std::nullopt}, {"42abc", std::nullopt},
      {"hash", std::nullopt}, {"+", std::nullopt}, {"+-4", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseUploadAnswer(c.text), c.id) << '"' << c.text << '"';
}

// The cases sit on the limits of a 32-bit int: 2147483647 is read, and one more gives nullopt
// instead of wrapping round. The lower limit is crossed the same way.
TEST(ScoreboardSkinNumber, ReadsAsTheAnswerDoesWithinAnInt) {
  const struct {
    const char* field;
    std::optional<int> skin;
  } cases[] = {
      {"3", 3}, {" 7\n", 7}, {"-2", -2}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt}, {"", std::nullopt}, {"3a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSkinNumber(c.field), c.skin) << '"' << c.field << '"';
}

// The limit is 15 UTF-16 units, whatever the number of bytes. The bird takes a surrogate pair, so
// with 13 letters it makes 2 + 13 = 15 and passes, while 14 letters make 16.
TEST(ScoreboardNames, ClientCountsUtf16Units) {
  const std::string fifteen(15, 'a');
  const struct {
    std::string name;
    NameChoice choice;
  } cases[] = {
      {fifteen, NameChoice::Accepted},
      {fifteen + "b", NameChoice::TooLong},
      {"", NameChoice::Empty},
      {"\xc3\xa9" + std::string(14, 'e'), NameChoice::Accepted},                 // é is one unit, two bytes
      {"\xf0\x9f\x90\xa6" + std::string(13, 'b'), NameChoice::Accepted},         // a bird past U+FFFF: two units
      {"\xf0\x9f\x90\xa6" + std::string(14, 'b'), NameChoice::TooLong},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckChosenName(c.name), c.choice) << c.name;
}

// "|" parts the fields of an entry and "+" ends it, so either one inside a name would shift what a
// reader of the list sees. The name with a NUL is built with its length, 3, because a plain
// literal would end at the "a".
TEST(ScoreboardNames, ServerRefusesWhatWouldBreakTheList) {
  const struct {
    std::string name;
    NameFault fault;
  } cases[] = {
      {"Kiwi", NameFault::None},
      {"Mo th", NameFault::None},
      {std::string(15, 'a'), NameFault::None},
      {std::string(16, 'a'), NameFault::TooLong},
      {"", NameFault::Empty},
      {"a|b", NameFault::Separator},
      {"a+b", NameFault::Separator},
      {"a\nb", NameFault::Control},
      {std::string("a\0b", 3), NameFault::Control},
      {"a\xc2\x85", NameFault::Control},       // U+0085, a C1 control
      {" Kiwi", NameFault::EdgeSpace},
      {"Kiwi ", NameFault::EdgeSpace},
      {"Kiwi\xe3\x80\x80", NameFault::EdgeSpace},  // ideographic space
      {"\xff", NameFault::NotUtf8},
      {"\xc0\xaf", NameFault::NotUtf8},          // overlong "/"
      {"\xed\xa0\x80", NameFault::NotUtf8},      // a lone surrogate
      {"ab\xe2\x82", NameFault::NotUtf8},        // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(CheckBoardName(c.name), c.fault) << c.name;
}

TEST(ScoreboardList, BuildsAndSplitsTheFormat) {
  const std::string list = BuildList({{12, "Kiwi", 340, 1500, 3}, {7, "Moth", 120, 80, 0}});
  EXPECT_EQ(list, "12|Kiwi|340|1500|3+7|Moth|120|80|0+");
  // Each entry ends in "+", so this tail adds two pieces holding only white space: " " and "\n".
  // They are kept and marked blank, which makes four pieces in all.
  const std::string withBlanks = list + " +\n";
  const std::vector<ListPieceView> pieces = ListPieces(withBlanks);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(EntryFields(pieces[0].text), (std::vector<std::string>{"12", "Kiwi", "340", "1500", "3"}));
  EXPECT_EQ(EntryId(pieces[1].text), "7");
  EXPECT_EQ(EntryFields(pieces[1].text)[kFieldName], "Moth");
  EXPECT_FALSE(pieces[1].blank);
  EXPECT_TRUE(pieces[2].blank);
  EXPECT_TRUE(pieces[3].blank);
  // A short entry gets empty fields; a long one keeps its extras.
  EXPECT_EQ(EntryFields("5|Solo"), (std::vector<std::string>{"5", "Solo", "", "", ""}));
  EXPECT_EQ(EntryFields("1|a|2|3|4|x").size(), 6u);
  // Without a "|" the whole text is the ID.
  EXPECT_EQ(EntryId("42"), "42");
}

// "1|p1|..+2|p2|..+...": a list of `count` entries with IDs 1..count.
std::string ListOf(int count, const std::string& between = "") {
  // Scores fall from 999 as IDs rise, so the list is in rank order and entry i has both ID i and
  // position i. The tests below rely on that. A `between` of " +" puts one blank piece after each
  // entry.
  std::vector<BoardRow> rows;
  for (int i = 1; i <= count; ++i) rows.push_back({i, "p" + std::to_string(i), 1000 - i, i, 0});
  std::string list;
  for (const BoardRow& row : rows) list += BuildList({row}) + between;
  return list;
}

std::vector<int> Positions(const std::vector<TableRow>& rows) {
  std::vector<int> positions;
  for (const TableRow& row : rows) positions.push_back(row.position);
  return positions;
}

TEST(ScoreboardTables, TopTableSkipsBlankPiecesAndNumbersWithoutGaps) {
  // Blank pieces stand before entry 1, between 1 and 2 (two of them) and between 2 and 3, yet the
  // positions run 1, 2, 3. `place` counts the same rows from zero, so the third has place 2.
  const std::vector<TableRow> rows = TopTable("+1|a|9|0|0+ +\n+2|b|8|0|1++3|c|7|0|2+", 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Positions(rows), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rows[2].fields[kFieldName], "c");
  EXPECT_EQ(rows[2].place, 2);
  // A table that shows fewer takes the first ones, blank pieces still skipped.
  EXPECT_EQ(Positions(TopTable("+1|a|9|0|0+ +\n+2|b|8|0|1++3|c|7|0|2+", 2, 2)), (std::vector<int>{1, 2}));
}

TEST(ScoreboardTables, OddRowsAreStripedAndThePlayersRowStandsOut) {
  // Player 2 sits on an odd place, player 3 on an even one: 0.7 wins either way.
  for (int player : {2, 3}) {
    const std::vector<TableRow> rows = TopTable(ListOf(6), player);
    for (const TableRow& row : rows) {
      const bool isPlayer = row.position == player;
      EXPECT_EQ(row.isPlayer, isPlayer);
      // Expected shade: odd places get the stripe and even ones none, then the player's own value
      // replaces either. Player 2 has place 1, and player 3 has place 2.
      std::optional<float> alpha = row.place % 2 == 1 ? std::optional<float>(kOddRowAlpha) : std::nullopt;
      if (isPlayer) alpha = kPlayerRowAlpha;
      EXPECT_EQ(row.backgroundAlpha, alpha) << "player " << player << " row " << row.place;
    }
  }
}

// The window starts at most three entries above the player and holds at most seven rows. Player 2
// of 10 has one row above, so the rows below run on to 7; player 10 has none below, and the window
// stays at four. reverseQueue holds the zero-based list indexes of the rows above the player: for
// player 5, entries 2, 3 and 4 give 1, 2 and 3.
TEST(ScoreboardTables, WindowAroundThePlayer) {
  const struct {
    int player;
    int count;
    std::vector<int> positions;
    std::vector<std::size_t> reverseQueue;
  } cases[] = {
      {2, 10, {1, 2, 3, 4, 5, 6, 7}, {0}},
      {10, 10, {7, 8, 9, 10}, {6, 7, 8}},
      {5, 10, {2, 3, 4, 5, 6, 7, 8}, {1, 2, 3}},
      {1, 3, {1, 2, 3}, {}},
  };
  for (const auto& c : cases) {
    const PlayerWindow window = WindowAroundPlayer(ListOf(c.count), c.player);
    ASSERT_TRUE(window.found);
    EXPECT_EQ(window.playerPosition, c.player);
    EXPECT_EQ(Positions(window.rows), c.positions) << "player at " << c.player;
    EXPECT_EQ(window.reverseQueue, c.reverseQueue) << "player at " << c.player;
    for (const TableRow& row : window.rows) {
      EXPECT_EQ(row.fields[kFieldId], std::to_string(row.position));
      if (row.isPlayer) {
        EXPECT_EQ(row.backgroundAlpha, kPlayerRowAlpha);
      }
    }
  }
}

TEST(ScoreboardTables, WindowSkipsBlankPiecesButReportsTheirIndexes) {
  // Blank pieces after every entry: entry n sits at index 2(n-1) of the list.
  const PlayerWindow window = WindowAroundPlayer(ListOf(10, " +"), 6);
  ASSERT_TRUE(window.found);
  EXPECT_EQ(window.playerPosition, 6);
  EXPECT_EQ(Positions(window.rows), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
  // Entries 3, 4 and 5 are the rows above the player; their indexes count the blank pieces too,
  // hence 4, 6 and 8.
  EXPECT_EQ(window.reverseQueue, (std::vector<std::size_t>{4, 6, 8}));
  // This is entry 4, whose list index 6 is even. Its stripe shows that shading goes by place among
  // the entries, not by that index.
  EXPECT_EQ(window.rows[1].backgroundAlpha, kOddRowAlpha);
}

TEST(ScoreboardTables, WindowIsEmptyWithoutThePlayersId) {
  // "12" must not match "1": IDs compare as whole texts.
  const PlayerWindow window = WindowAroundPlayer("12|a|1|1|1+21|b|1|1|1+", 1);
  // "21" is there as well, so a match at the end of an ID does not count either.
  EXPECT_FALSE(window.found);
  EXPECT_TRUE(window.rows.empty());
}

}  // namespace
}  // namespace plumora::scoreboard
