#include <stdexcept>

#include "game/enemies/enemies.h"
#include "game/enemies/schedule.h"

namespace game {

// The enemy schedule is timeline 0: the enemies start it by that number.
void addEnemyTimelines(engine::TimelineTable& t, const std::filesystem::path& gameDir) {
    if (t.size() != 0) throw std::logic_error("the enemy timeline must be the first timeline added");
    t.add("tl_enemy3", stateTimeline(loadStateSchedule(gameDir / "enemies" / "tl_enemy3.txt")));
}

}  // namespace game
