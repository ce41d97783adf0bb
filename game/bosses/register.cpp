/*
 * Adds guns, bodies and bullets in turn; a table missing a gun or body throws.
 */
#include "game/bosses/bosses.h"

#include "game/bosses/kind_groups.h"

namespace game {

void registerBosses(Behaviours& b, const std::filesystem::path& gameDir) {
    registerGuns(b, gameDir);
    registerBodies(b, gameDir);
    registerBossBullets(b);
}

}  // namespace game
