/*
 * Loads the enemy tables once, lets each family add its behaviours from them, then checks the
 * hostiles. That check must follow the registrations, because a row counts as used only after
 * `row` has returned it.
 */
#include "game/enemies/enemies.h"

#include "game/enemies/kind_groups.h"

namespace game {

void registerEnemies(Behaviours& b, const std::filesystem::path& gameDir) {
    // The tables die when this function returns, so a behaviour must not keep a reference to a
    // row; the shared `deathDrop` pointer can be kept.
    const EnemyTables tables(gameDir);
    registerFamily(b, tables);
    registerChargers(b, tables);
    registerFliers(b, tables);
    registerChaser(b, tables);
    registerHazards(b, tables);
    registerAsteroids(b, tables);
    registerProjectiles(b);
    tables.hostiles.checkEveryRowUsed();
    for (const auto& run : tables.deathDrop->runs()) b.nameKind(run.kind, run.where);
}

}  // namespace game
