// Each file of the enemies subsystem adds the behaviours of its own kinds.
#pragma once

#include "game/common/behaviours.h"
#include "game/enemies/tables.h"

namespace game {

void registerFamily(Behaviours& b, const EnemyTables& tables);     // the twelve drifting enemies and turrets
void registerChargers(Behaviours& b, const EnemyTables& tables);   // enemy6, enemy6stable
void registerFliers(Behaviours& b, const EnemyTables& tables);     // the four diagonal fliers enemy7_*
void registerChaser(Behaviours& b, const EnemyTables& tables);     // the homing chaser enemy2
void registerHazards(Behaviours& b, const EnemyTables& tables);    // enemy21, enemy211
void registerAsteroids(Behaviours& b, const EnemyTables& tables);  // the nine large asteroids and their fragments
void registerProjectiles(Behaviours& b);                           // the enemy shot and the two duds

}  // namespace game
