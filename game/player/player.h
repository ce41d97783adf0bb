// The player subsystem: the five ships, their weapons and bullets, the special bullet, pickups.
#pragma once

#include <filesystem>

#include "game/common/behaviours.h"

namespace game {

// Reads the ships' numbers (ships.txt) from the game's data folder.
void registerPlayer(Behaviours& b, const std::filesystem::path& gameDir);

}  // namespace game
