#include "game/common/subsystems.h"

namespace game {

void registerScreens(Behaviours& /*b*/) {}

}  // namespace game
