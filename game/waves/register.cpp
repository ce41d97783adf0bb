#include "game/common/subsystems.h"

namespace game {

void registerWaves(Behaviours& /*b*/) {}

}  // namespace game
