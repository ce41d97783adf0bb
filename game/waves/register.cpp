/*
 * Registers the spawner first, so a bad slot table throws before the others are added.
 */
#include "game/waves/waves.h"

#include "game/waves/kind_groups.h"

namespace game {

void registerWaves(Behaviours& b, const std::filesystem::path& gameDir) {
    registerSpawner(b, gameDir);
    registerStarfield(b);
    registerBackground(b);
}

}  // namespace game
