#include "game/common/subsystems.h"

namespace game {

void registerBosses(Behaviours& /*b*/) {}

}  // namespace game
