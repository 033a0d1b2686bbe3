/*
 * Converts the power-up table to the bytes of its save file and back, with one schema describing
 * the classes for both directions. Writing builds an object graph, a root holding an array of
 * records, and encodes it. Reading decodes the graph, then checks the root's class, the number of
 * records and each record's contents. The first check that fails decides the status and the reason
 * returned, and a table comes back only when all of them pass.
 */
#include "progress/power_up_file.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/nrbf/graph.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "progress/save_file_library.h"

namespace plumora {
namespace {

// These names are written into the file and compared when it is read, so they must stay as they
// are even if the C++ structs are renamed.
constexpr const char* kRootClass = "PowerUpData";
constexpr const char* kRecordClass = "PowerUp";

// Texts and arrays become graph objects of their own that the record refers to, while the two
// integers are set directly. The member names must match the schema letter for letter,
// "valPostifx" included.
NrbfRef AddRecord(NrbfGraph& graph, const PowerUp& powerUp) {
  NrbfRef record = graph.AddObject(kRecordClass);
  graph.Set(record, "powerUpDescription", graph.AddString(powerUp.powerUpDescription));
  graph.Set(record, "title", graph.AddString(powerUp.title));
  graph.Set(record, "currentLevel", powerUp.currentLevel);
  graph.Set(record, "maxLevel", powerUp.maxLevel);
  graph.Set(record, "powerUpValues", graph.AddSingleArray(powerUp.powerUpValues));
  graph.Set(record, "cost", graph.AddInt32Array(powerUp.cost));
  graph.Set(record, "valPostifx", graph.AddString(powerUp.valPostifx));
  return record;
}

std::string TextOf(const NrbfObject& record, std::string_view member) {
  const std::string* text = record.String(member);
  return text ? *text : std::string();
}

// Users read powerUpValues[currentLevel] and cost[currentLevel] without checks, so a table
// that breaks these rules would take the game down long after the file was read.
std::optional<std::string> Problem(const PowerUp& p, const NrbfObject& record) {
  // Asks the record itself, because ReadPowerUpFile has already turned an absent array into an
  // empty vector and `p` can no longer show the difference.
  if (record.IsNull("powerUpValues") || record.IsNull("cost")) return "its values or prices are absent";
  // Must precede the price check below, where size() - 1 is unsigned and would wrap to a huge
  // number for an empty list. With 3 values, maxLevel must be 2, there must be 2 prices, and
  // currentLevel may be 0, 1 or 2.
  if (p.powerUpValues.empty()) return "it has no values";
  if (p.maxLevel != static_cast<std::int32_t>(p.powerUpValues.size()) - 1) {
    return Log::Format("maxLevel {0} does not match its {1} values", p.maxLevel, p.powerUpValues.size());
  }
  if (p.cost.size() != p.powerUpValues.size() - 1) {
    return Log::Format("it has {0} prices for {1} levels", p.cost.size(), p.powerUpValues.size());
  }
  if (p.currentLevel < 0 || p.currentLevel > p.maxLevel) {
    return Log::Format("currentLevel {0} is outside 0..{1}", p.currentLevel, p.maxLevel);
  }
  // Rejects NaN and the infinities, which the size and range checks above do not look at.
  if (!std::all_of(p.powerUpValues.begin(), p.powerUpValues.end(), [](float v) { return std::isfinite(v); })) {
    return "a value is not a finite number";
  }
  if (!std::all_of(p.cost.begin(), p.cost.end(), [](std::int32_t c) { return c >= 0; })) return "a price is negative";
  return std::nullopt;
}

PowerUpFileRead Unusable(std::string reason) {
  return {.status = PowerUpFileStatus::Unusable, .data = std::nullopt, .error = std::move(reason)};
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// Member order here is the field order of the file.
const NrbfSchema& PowerUpFileSchema() {
  static const NrbfSchema schema{
      .library = kSaveFileLibrary,
      .classes = {
          {kRootClass, {{"powerUps", NrbfType::ObjectArray(kRecordClass)}}},
          {kRecordClass,
           {{"powerUpDescription", NrbfType::String()},
            {"title", NrbfType::String()},
            {"currentLevel", NrbfType::Int32()},
            {"maxLevel", NrbfType::Int32()},
            {"powerUpValues", NrbfType::SingleArray()},
            {"cost", NrbfType::Int32Array()},
            {"valPostifx", NrbfType::String()}}},
      }};
  return schema;
}

std::vector<std::uint8_t> WritePowerUpFile(const PowerUpData& data) {
  NrbfGraph graph(PowerUpFileSchema());
  NrbfRef root = graph.AddObject(kRootClass);
  NrbfRef array = graph.AddObjectArray(kRecordClass, data.powerUps.size());
  graph.Set(root, "powerUps", array);
  graph.SetRoot(root);
  // The array already has its full size, and each record goes to the slot of its own index, so the
  // EPowerUps order carries over into the file.
  for (std::size_t i = 0; i < data.powerUps.size(); ++i) {
    graph.SetElement(array, i, AddRecord(graph, data.powerUps[i]));
  }
  return WriteNrbf(graph);
}

PowerUpFileRead ReadPowerUpFile(std::span<const std::uint8_t> bytes) {
  NrbfReadResult read = ReadNrbf(bytes, PowerUpFileSchema());
  if (!read.graph) return {.status = PowerUpFileStatus::Unreadable, .data = std::nullopt, .error = read.error};
  NrbfObject root = read.graph->Root();
  if (root.ClassName() != kRootClass) {
    return {.status = PowerUpFileStatus::OtherRoot,
            .data = std::nullopt,
            .error = Log::Format("its root is a {0}, not a {1}", root.ClassName(), kRootClass)};
  }

  std::vector<std::optional<NrbfObject>> records = root.Objects("powerUps");
  // The count must be exact: EPowerUps values are used as indices, and a shorter table would leave
  // some of them without a row.
  if (records.size() != static_cast<std::size_t>(kPowerUpCount)) {
    return Unusable(Log::Format("it holds {0} power-ups instead of {1}", records.size(), kPowerUpCount));
  }
  PowerUpData data;
  data.powerUps.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    // A null slot in the array arrives as an empty optional, so this test has to come before the
    // dereference below.
    if (!records[i]) return Unusable(Log::Format("power-up {0} is absent", i));
    const NrbfObject& record = *records[i];
    // Both pointers may be null. They are replaced by empty vectors so that the record can be
    // built, and Problem then refuses it.
    const std::vector<float>* values = record.Singles("powerUpValues");
    const std::vector<std::int32_t>* cost = record.Int32s("cost");
    PowerUp powerUp{.powerUpDescription = TextOf(record, "powerUpDescription"),
                    .title = TextOf(record, "title"),
                    .currentLevel = record.Int32("currentLevel"),
                    .maxLevel = record.Int32("maxLevel"),
                    .powerUpValues = values ? *values : std::vector<float>{},
                    .cost = cost ? *cost : std::vector<std::int32_t>{},
                    .valPostifx = TextOf(record, "valPostifx")};
    // One bad record refuses the whole table, with its index in the reason, such as "power-up 3:
    // it has no values".
    if (std::optional<std::string> problem = Problem(powerUp, record)) {
      return Unusable(Log::Format("power-up {0}: {1}", i, *problem));
    }
    data.powerUps.push_back(std::move(powerUp));
  }
  return {.status = PowerUpFileStatus::Table, .data = std::move(data)};
}

}  // namespace plumora
