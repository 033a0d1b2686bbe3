#pragma once
// The achievement list's classes, as the reader needs them, until the game's achievements
// tracker owns its file; the power-up table's classes are the game's own (PowerUpFileSchema).
#include "platform/nrbf/schema.h"

namespace plumora {

/// "/achievements": an AchievementsData holding the array of Achievement records.
const NrbfSchema& AchievementsSchema();

}  // namespace plumora
