// Each subsystem adds the behaviours of its kinds.
#pragma once

#include <filesystem>

#include "game/common/behaviours.h"

namespace engine {
struct GameDefinition;
}

namespace game {

// The state subsystem reads its level and unlock tables from the game's data folder, and checks
// the room set-ups against them once the rooms are loaded (throws naming the line that disagrees).
void registerState(Behaviours& b, const std::filesystem::path& gameDir);
void checkState(const engine::GameDefinition& game, const std::filesystem::path& gameDir);
void registerPlayer(Behaviours& b);
void registerEnemies(Behaviours& b);
void registerWaves(Behaviours& b);
void registerBosses(Behaviours& b);
void registerScreens(Behaviours& b);
void registerAds(Behaviours& b);

}  // namespace game

#include <filesystem>

#include "engine/core/timeline.h"

namespace game {

// Timelines, added in this order so their numbers are fixed: the enemy timeline is 0, the four
// boss gun schedules 1 to 4, then the inert ones. `gameDir` is the folder holding the data files.
void addEnemyTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir);
void addBossTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir);
void addStateTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir);

}  // namespace game
