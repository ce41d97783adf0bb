#include "game/bosses/bosses.h"

namespace game {

void addBossTimelines(engine::TimelineTable& /*t*/, const std::filesystem::path& /*gameDir*/) {}

}  // namespace game
