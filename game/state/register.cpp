#include "game/common/subsystems.h"

namespace game {

void registerState(Behaviours& /*b*/) {}

}  // namespace game
