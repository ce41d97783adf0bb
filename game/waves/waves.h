// The waves subsystem: the wave spawner, the starfield and the room background.
#pragma once

#include "game/common/behaviours.h"

namespace game {

void registerWaves(Behaviours& b);

}  // namespace game
