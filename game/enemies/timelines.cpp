#include "game/common/subsystems.h"

namespace game {

void addEnemyTimelines(engine::TimelineTable& /*t*/, const std::filesystem::path& /*gameDir*/) {}

}  // namespace game
