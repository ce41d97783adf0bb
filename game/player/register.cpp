/*
 * Passes one behaviour registry through the player groups in turn.
 */
#include "game/player/player.h"

#include "game/player/kind_groups.h"

namespace game {

void registerPlayer(Behaviours& b, const std::filesystem::path& gameDir) {
    // Throws if the rows of ships.txt don't match kShips, leaving the groups below unregistered.
    registerShips(b, gameDir);
    registerPlayerBullets(b);
    registerSpecialBullet(b);
    registerPickups(b);
    registerShipMarkers(b);
}

}  // namespace game
