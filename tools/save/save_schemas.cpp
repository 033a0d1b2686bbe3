/*
 * Builds the achievement list's schema on the first call and returns that same object from then
 * on, so callers may keep the reference.
 */
#include "save_schemas.h"

#include "progress/save_file_library.h"

namespace plumora {

const NrbfSchema& AchievementsSchema() {
  static const NrbfSchema schema{
      .library = kSaveFileLibrary,
      .classes = {
          {"AchievementsData", {{"achievements", NrbfType::ObjectArray("Achievement")}}},
          {"Achievement",
           {{"GlobalID", NrbfType::String()},
            {"NumberOfStepsToDo", NrbfType::Int32()},
            {"NumberOfStepsDone", NrbfType::Int32()}}},
      }};
  return schema;
}

}  // namespace plumora
