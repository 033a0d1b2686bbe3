#include "save_schemas.h"

namespace plumora {

const NrbfSchema& PowerUpsSchema() {
  static const NrbfSchema schema{
      .library = kSaveLibrary,
      .classes = {
          {"PowerUpData", {{"powerUps", NrbfType::ObjectArray("PowerUp")}}},
          {"PowerUp",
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

const NrbfSchema& AchievementsSchema() {
  static const NrbfSchema schema{
      .library = kSaveLibrary,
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
