#pragma once
// The classes of the game's two save files, as the reader and writer need them. They mirror
// the game's records field for field (names, types, order); the game's own typed records will
// take this place, and the tool and the tests will then use theirs.
#include "platform/nrbf/schema.h"

namespace plumora {

/// The library display name written into both files: the name of the module that defined
/// the record classes when the files were first written, so either side reads the other's.
inline constexpr const char* kSaveLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// "/powerups": a PowerUpData holding the array of PowerUp records.
const NrbfSchema& PowerUpsSchema();
/// "/achievements": an AchievementsData holding the array of Achievement records.
const NrbfSchema& AchievementsSchema();

}  // namespace plumora
