// Each file of the player subsystem adds the behaviours of its own kinds.
#pragma once

#include "game/common/behaviours.h"

namespace game {

void registerShips(Behaviours& b);          // the five ships, the switch markers, the ship toggle
void registerPlayerBullets(Behaviours& b);  // the volley bullets, the two unfired kinds, the burst bullet
void registerSpecialBullet(Behaviours& b);  // the button, the special bullet and its burst bullets
void registerPickups(Behaviours& b);
void registerShipMarkers(Behaviours& b);    // the death marker and the ship hider

}  // namespace game
