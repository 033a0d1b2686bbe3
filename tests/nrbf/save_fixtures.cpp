/*
 * Supplies the save data for the NRBF tests, as bytes read from the reference files and as graphs
 * built in code. Each graph builder starts from the schema of its file, has AddRoot() make the
 * root object and its element array, and then fills the slots by index. A slot that is not filled
 * stays absent.
 */
#include "save_fixtures.h"

#include <fstream>
#include <iterator>
#include <string>

#include "progress/power_up_file.h"
#include "services/achievement_file.h"

namespace plumora::test {
namespace {

// A row has one value for each level from 0 up and one cost for each step between levels, so cost
// is one shorter than values.
struct PowerUpRow {
  const char* title;
  const char* description;
  const char* postfix;
  std::vector<float> values;
  std::vector<std::int32_t> cost;
};

// Built once, on the first call. The reader test expects the numbers of row 3 from the reference
// files, so a change here has to agree with them.
const std::vector<PowerUpRow>& Rows() {
  static const std::vector<PowerUpRow> rows = {
      {"Slow motion", "Slow motion time", "sec", {3, 5, 7}, {500, 3000}},
      {"Slow motion frequency", "Slow motion spawning frequency", "%", {0.2f, 0.4f, 0.6f}, {500, 2000}},
      {"Burst Power", "Burst power (swipe left during gameplay)", "POW", {3000, 5000, 7000}, {1500, 4000}},
      {"Burst Recharge Time", "Burst recharge time", "sec", {30, 25, 20, 15, 10, 5}, {500, 1000, 2500, 6000, 10000}},
      {"Gold Frequency", "Group of gold spawning frequency", "%", {0.05f, 0.1f, 0.15f, 0.2f}, {500, 3000, 6000}},
      {"Ship Mode", "Ship mode frequency", "%", {0.05f, 0.1f, 0.15f, 0.2f}, {1000, 2500, 5000}},
      {"Gold Magnet", "Gold magnet spawning frequency (before group of gold and in ship mode)", "%", {0.5f, 0.75f, 1},
       {1000, 2500}},
      {"Blocking Borders", "Amount of flaps needed to get rid of borders (they appear when you get off the screen)",
       "Falps", {3, 2, 1, 0}, {500, 1500, 2500}},
  };
  return rows;
}

NrbfRef AddPowerUp(NrbfGraph& graph, const PowerUpRow& row, std::int32_t level) {
  NrbfRef record = graph.AddObject("PowerUp");
  graph.Set(record, "powerUpDescription", graph.AddString(row.description));
  graph.Set(record, "title", graph.AddString(row.title));
  graph.Set(record, "currentLevel", level);
  // Derived from the values: six of them mean levels 0 to 5. The given level is not checked
  // against it.
  graph.Set(record, "maxLevel", static_cast<std::int32_t>(row.values.size()) - 1);
  graph.Set(record, "powerUpValues", graph.AddSingleArray(row.values));
  graph.Set(record, "cost", graph.AddInt32Array(row.cost));
  graph.Set(record, "valPostifx", graph.AddString(row.postfix));
  return record;
}

// Returns the array and not the root, because the root is already linked and set, and callers have
// only the slots left to fill.
NrbfRef AddRoot(NrbfGraph& graph, const char* rootClass, const char* member, const char* elementClass,
                std::size_t length) {
  NrbfRef root = graph.AddObject(rootClass);
  NrbfRef array = graph.AddObjectArray(elementClass, length);
  graph.Set(root, member, array);
  graph.SetRoot(root);
  return array;
}

NrbfRef AddAchievement(NrbfGraph& graph, std::optional<std::string> id, std::int32_t toDo, std::int32_t done) {
  NrbfRef record = graph.AddObject("Achievement");
  // Without an ID the member is not set at all, which differs from setting an empty string.
  if (id) graph.Set(record, "GlobalID", graph.AddString(*id));
  graph.Set(record, "NumberOfStepsToDo", toDo);
  graph.Set(record, "NumberOfStepsDone", done);
  return record;
}

}  // namespace

std::vector<std::uint8_t> FixtureBytes(std::string_view name) {
  // Binary mode keeps line-end bytes unchanged. A file that cannot be opened gives an empty vector
  // and no error.
  std::ifstream in(std::string(PLUMORA_TEST_DIR) + "/nrbf/fixtures/" + std::string(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty span puts every power-up at level 0. Any other span needs an entry for each of the
// eight rows, since it is read by the row's index.
NrbfGraph PowerUpTable(std::span<const std::int32_t> levels) {
  NrbfGraph graph(PowerUpFileSchema());
  NrbfRef array = AddRoot(graph, "PowerUpData", "powerUps", "PowerUp", Rows().size());
  for (std::size_t i = 0; i < Rows().size(); ++i) {
    graph.SetElement(array, i, AddPowerUp(graph, Rows()[i], levels.empty() ? 0 : levels[i]));
  }
  return graph;
}

NrbfGraph PowerUpTableWithNulls() {
  NrbfGraph graph(PowerUpFileSchema());
  // Filling slots 0, 2 and 6 leaves gaps of 1, 3 and 256 absent elements. The last gap is one more
  // than a single count byte can hold.
  NrbfRef array = AddRoot(graph, "PowerUpData", "powerUps", "PowerUp", 263);
  graph.SetElement(array, 0, AddPowerUp(graph, Rows()[0], 0));
  // Only the description is set, so this record has absent strings and absent arrays inside an
  // object that is present.
  NrbfRef bare = graph.AddObject("PowerUp");
  graph.Set(bare, "powerUpDescription", graph.AddString("Ship mode frequency"));
  graph.SetElement(array, 2, bare);
  graph.SetElement(array, 6, AddPowerUp(graph, Rows()[3], 0));
  return graph;
}

NrbfGraph AchievementList() {
  static const char* names[] = {"flap100",  "flap1000", "flap5000", "flap10000", "combo1",  "combo3",   "combo5",
                                "combo10",  "powerup1", "powerup2", "powerup5",  "powerup10", "skin1",  "skin3",
                                "skin5",    "skin20",   "revive1",  "revive5",   "revive50", "revive100"};
  // The three arrays run in parallel: index 5 is combo3, with 3 steps to do and 2 done. All must
  // keep 20 entries, the length used below.
  static const std::int32_t steps[] = {100, 1000, 5000, 10000, 1, 3, 5, 10, 1, 2, 5, 10, 1, 3, 5, 20, 1, 5, 50, 100};
  static const std::int32_t done[] = {37, 37, 37, 37, 1, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  NrbfGraph graph(AchievementFileSchema());
  NrbfRef array = AddRoot(graph, "AchievementsData", "achievements", "Achievement", 20);
  for (std::size_t i = 0; i < 20; ++i) {
    graph.SetElement(array, i, AddAchievement(graph, std::string("achievement_") + names[i], steps[i], done[i]));
  }
  return graph;
}

// Slots 0, 1 and 5 hold separate records with the same ID text, and slot 2 stays absent. The text
// has letters outside ASCII, so its length in UTF-8 bytes is greater than its number of letters.
NrbfGraph AchievementsSharingIds() {
  NrbfGraph graph(AchievementFileSchema());
  NrbfRef array = AddRoot(graph, "AchievementsData", "achievements", "Achievement", 8);
  graph.SetElement(array, 0, AddAchievement(graph, "grüße_ünïcode", 3, 0));
  graph.SetElement(array, 1, AddAchievement(graph, "grüße_ünïcode", 5, 0));
  // One record placed in two slots, so the graph has two references to the same object and not two
  // equal objects.
  NrbfRef twice = AddAchievement(graph, "other", 7, 0);
  graph.SetElement(array, 3, twice);
  graph.SetElement(array, 4, twice);
  graph.SetElement(array, 5, AddAchievement(graph, "grüße_ünïcode", 9, 0));
  graph.SetElement(array, 6, AddAchievement(graph, std::nullopt, 10, 0));
  graph.SetElement(array, 7, AddAchievement(graph, "late", 11, 0));
  return graph;
}

}  // namespace plumora::test
