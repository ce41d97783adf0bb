#include <stdexcept>
#include <string>

#include "game/bosses/bosses.h"
#include "game/bosses/kind_groups.h"
#include "game/enemies/schedule.h"

namespace game {

// Timelines 1 to 4, in this order, right after the enemy schedule.
void addBossTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir) {
    if (t.size() != 1) throw std::logic_error("the boss schedules must follow the enemy schedule");
    for (const std::string_view schedule : kBossSchedules) {
        const std::string name(schedule);
        t.add(name, stateTimeline(loadScheduleMoments(gameDir / "bosses" / (name + ".txt"))));
    }
}

}  // namespace game
