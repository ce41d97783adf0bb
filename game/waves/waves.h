// The waves subsystem: the wave spawner, the starfield and the room background.
#pragma once

#include <filesystem>

#include "engine/core/kinds.h"
#include "game/common/behaviours.h"

namespace game {

// Reads the spawner's slot table from the game's data folder.
void registerWaves(Behaviours& b, const std::filesystem::path& gameDir);
// Checks the slot table's kinds once the catalogue is loaded (throws naming the line).
void checkWaves(const engine::KindTable& kinds, const std::filesystem::path& gameDir);

}  // namespace game
