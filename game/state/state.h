// The game state subsystem: score, rounds and levels, progress, warps, game over, level unlock.
#pragma once

#include <filesystem>

#include "engine/core/timeline.h"
#include "engine/core/world.h"
#include "game/common/behaviours.h"

namespace game {

// Reads the level and unlock tables from the game's data folder.
void registerState(Behaviours& b, const std::filesystem::path& gameDir);
// Checks the room set-ups against those tables once the rooms are loaded (throws naming the line
// that disagrees).
void checkState(const engine::GameDefinition& game, const std::filesystem::path& gameDir);
// The inert timelines tl_load and tl_save.
void addStateTimelines(engine::TimelineTable& t);

// Creates the game-over display at `at` for a ship that died at x `shipX` (the display falls back
// on it where `at` cannot say where the score goes).
void showGameOver(engine::World& world, engine::Point at, double shipX);

}  // namespace game
