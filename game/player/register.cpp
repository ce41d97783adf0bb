#include "game/common/subsystems.h"
#include "game/player/registration.h"

namespace game {

void registerPlayer(Behaviours& b) {
    registerShips(b);
    registerPlayerBullets(b);
    registerSpecialBullet(b);
    registerPickups(b);
    registerShipMarkers(b);
}

}  // namespace game
