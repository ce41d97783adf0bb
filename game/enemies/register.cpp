#include "game/enemies/enemies.h"

#include "game/enemies/kind_groups.h"

namespace game {

void registerEnemies(Behaviours& b) {
    registerFamily(b);
    registerChargers(b);
    registerFliers(b);
    registerChaser(b);
    registerHazards(b);
    registerAsteroids(b);
    registerProjectiles(b);
}

}  // namespace game
