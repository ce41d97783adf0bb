// The game state subsystem: score, rounds and levels, progress, warps, game over, level unlock.
#pragma once

#include <filesystem>

#include "engine/core/timeline.h"
#include "game/common/behaviours.h"

namespace engine {
struct GameDefinition;
}

namespace game {

// Reads the level and unlock tables from the game's data folder.
void registerState(Behaviours& b, const std::filesystem::path& gameDir);
// Checks the room set-ups against those tables once the rooms are loaded (throws naming the line
// that disagrees).
void checkState(const engine::GameDefinition& game, const std::filesystem::path& gameDir);
// The inert timelines tl_load and tl_save.
void addStateTimelines(engine::TimelineTable& t);

}  // namespace game
