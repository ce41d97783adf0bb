#include "game/common/subsystems.h"

namespace game {

void registerEnemies(Behaviours& /*b*/) {}

}  // namespace game
