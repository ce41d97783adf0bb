#include "game/common/subsystems.h"

namespace game {

void registerPlayer(Behaviours& /*b*/) {}

}  // namespace game
