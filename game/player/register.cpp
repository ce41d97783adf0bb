#include "game/player/player.h"

#include "game/player/kind_groups.h"

namespace game {

void registerPlayer(Behaviours& b) {
    registerShips(b);
    registerPlayerBullets(b);
    registerSpecialBullet(b);
    registerPickups(b);
    registerShipMarkers(b);
}

}  // namespace game
