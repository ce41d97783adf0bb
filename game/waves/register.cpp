#include "game/waves/waves.h"

namespace game {

void registerWaves(Behaviours& /*b*/) {}

}  // namespace game
