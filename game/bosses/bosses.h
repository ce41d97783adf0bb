// The bosses subsystem: boss guns, their fire scripts and bullets, boss bodies, fire schedules.
#pragma once

#include <filesystem>

#include "engine/core/timeline.h"
#include "game/common/behaviours.h"

namespace game {

void registerBosses(Behaviours& b);
// The four boss gun schedules, added right after the enemy schedule (timelines 1 to 4).
void addBossTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir);

}  // namespace game
