/*
 * Converts the achievement list to and from an NRBF object graph. One schema serves both
 * directions, and the writer and the reader name its members as text, so a member renamed or
 * retyped there must be changed in both functions too. Reading gives either the complete list or a
 * reason, not a partly filled list.
 */
#include "services/achievement_file.h"

#include "platform/log/log.h"
#include "platform/nrbf/graph.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "progress/save_file_library.h"

namespace plumora {

namespace {

constexpr const char* kRootClass = "AchievementsData";
constexpr const char* kRecordClass = "Achievement";

AchievementFileRead Refused(std::string reason) { return {.data = std::nullopt, .error = std::move(reason)}; }

}  // namespace

const NrbfSchema& AchievementFileSchema() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const NrbfSchema schema{
      .library = kSaveFileLibrary,
      .classes = {
          {kRootClass, {{"achievements", NrbfType::ObjectArray(kRecordClass)}}},
          {kRecordClass,
           {{"GlobalID", NrbfType::String()},
            {"NumberOfStepsToDo", NrbfType::Int32()},
            {"NumberOfStepsDone", NrbfType::Int32()}}},
      }};
  return schema;
}

std::vector<std::uint8_t> WriteAchievementFile(const AchievementsData& data) {
  NrbfGraph graph(AchievementFileSchema());
  NrbfRef root = graph.AddObject(kRootClass);
  // Sized up front because the loop fills slot i with record i: the position in the array is the
  // achievement's index.
  NrbfRef array = graph.AddObjectArray(kRecordClass, data.achievements.size());
  graph.Set(root, "achievements", array);
  graph.SetRoot(root);
  for (std::size_t i = 0; i < data.achievements.size(); ++i) {
    const Achievement& achievement = data.achievements[i];
    NrbfRef record = graph.AddObject(kRecordClass);
    graph.Set(record, "GlobalID", graph.AddString(achievement.GlobalID));
    graph.Set(record, "NumberOfStepsToDo", achievement.NumberOfStepsToDo);
    graph.Set(record, "NumberOfStepsDone", achievement.NumberOfStepsDone);
    graph.SetElement(array, i, record);
  }
  return WriteNrbf(graph);
}

AchievementFileRead ReadAchievementFile(std::span<const std::uint8_t> bytes) {
  NrbfReadResult read = ReadNrbf(bytes, AchievementFileSchema());
  if (!read.graph) return Refused(read.error);
  const NrbfObject root = read.graph->Root();
  // The schema describes both classes, so the root's class has to be settled before its
  // "achievements" member is asked for.
  if (root.ClassName() != kRootClass) return Refused(Log::Format("its root is a {0}, not a {1}", root.ClassName(), kRootClass));
  // Every report reaches its record by index without a check, so a gap would be the end of
  // the game long after the file was read.
  if (root.IsNull("achievements")) return Refused("its list is absent");
  AchievementsData data;
  for (const std::optional<NrbfObject>& record : root.Objects("achievements")) {
    // The records kept so far give the index of the gap: after two good records, a missing third
    // is reported as achievement 2, counted from zero. The records already read are dropped with
    // the local list.
    if (!record) return Refused(Log::Format("achievement {0} is absent", data.achievements.size()));
    // A null pointer stands for an absent ID. That is no reason to refuse the file, since the
    // steps are still found by index.
    const std::string* id = record->String("GlobalID");
    data.achievements.push_back({.GlobalID = id ? *id : std::string(),
                                 .NumberOfStepsToDo = record->Int32("NumberOfStepsToDo"),
                                 .NumberOfStepsDone = record->Int32("NumberOfStepsDone")});
  }
  return {.data = std::move(data)};
}

}  // namespace plumora
