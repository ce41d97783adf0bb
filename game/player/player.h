// The player subsystem: the five ships, their weapons and bullets, the special bullet, pickups.
#pragma once

#include "game/common/behaviours.h"

namespace game {

void registerPlayer(Behaviours& b);

}  // namespace game
