#include "game/common/subsystems.h"

namespace game {

void addStateTimelines(engine::TimelineTable& /*t*/, const std::filesystem::path& /*gameDir*/) {}

}  // namespace game
