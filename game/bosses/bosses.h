// The bosses subsystem: boss guns, their fire scripts and bullets, boss bodies, fire schedules.
#pragma once

#include <filesystem>

#include "engine/core/timeline.h"
#include "game/common/behaviours.h"

namespace game {

// The guns and bodies read their tables from gameDir/bosses.
void registerBosses(Behaviours& b, const std::filesystem::path& gameDir);
// The four boss gun schedules, added right after the enemy schedule (timelines 1 to 4).
void addBossTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir);

}  // namespace game
