#include <stdexcept>
#include <string>

#include "game/bosses/bosses.h"
#include "game/enemies/schedule.h"

namespace game {

// Timelines 1 to 4, in this order, right after the enemy schedule.
void addBossTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir) {
    if (t.size() != 1) throw std::logic_error("the boss schedules must follow the enemy schedule");
    for (const char* name : {"tl_boss1_gun1", "tl_boss2_gun1", "tl_boss2_gun2", "tl_boss3_gun1"})
        t.add(name, stateTimeline(loadScheduleMoments(gameDir / "bosses" / (std::string(name) + ".txt"))));
}

}  // namespace game
