// The enemies subsystem: every hostile kind, their fire and their schedule.
#pragma once

#include <filesystem>

#include "engine/core/timeline.h"
#include "game/common/behaviours.h"

namespace game {

// Reads the enemies' tables (hostiles.txt, death_drop.txt) from the game's data folder.
void registerEnemies(Behaviours& b, const std::filesystem::path& gameDir);
// The enemy schedule, which must be timeline 0: the enemies start it by that number.
void addEnemyTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir);

}  // namespace game
