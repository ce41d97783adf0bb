// Each file of the player subsystem adds the behaviours of its own kinds.
#pragma once

#include <filesystem>

#include "game/common/behaviours.h"

namespace game {

// The five ships with their numbers from ships.txt, the switch markers, the ship toggle.
void registerShips(Behaviours& b, const std::filesystem::path& gameDir);
void registerPlayerBullets(Behaviours& b);  // the volley bullets, the two unfired kinds, the burst bullet
void registerSpecialBullet(Behaviours& b);  // the button, the special bullet and its burst bullets
void registerPickups(Behaviours& b);        // the weapon upgrade and the plain pickup
void registerShipMarkers(Behaviours& b);    // the death marker and the ship hider

}  // namespace game
