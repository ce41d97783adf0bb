// The screens subsystem: touch-key buttons, menus, pause, game over, level select, ship choice.
#pragma once

#include "game/common/behaviours.h"

namespace game {

void registerScreens(Behaviours& b);

}  // namespace game
