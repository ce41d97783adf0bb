// The screens subsystem: touch-key buttons, menus, pause, game over, level select, ship choice.
// Other subsystems build their on-screen controls on the button pattern of button.h.
#pragma once

#include "game/common/behaviours.h"
#include "game/screens/button.h"

namespace game {

void registerScreens(Behaviours& b);

}  // namespace game
