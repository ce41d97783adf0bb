/*
 * Passes one behaviour registry through the registration function of each screen in turn.
 */
#include "game/screens/screens.h"

#include "game/screens/screen_button.h"

namespace game {

void registerScreens(Behaviours& b) {
    registerMainMenu(b);
    registerPause(b);
    registerGameOver(b);
    registerLevelSelect(b);
    registerShipChoice(b);
}

}  // namespace game
