// Each file of the enemies subsystem adds the behaviours of its own kinds.
#pragma once

#include "game/common/behaviours.h"

namespace game {

void registerFamily(Behaviours& b);       // the twelve drifting enemies and turrets
void registerChargers(Behaviours& b);     // enemy6, enemy6stable
void registerFliers(Behaviours& b);       // the four diagonal fliers enemy7_*
void registerChaser(Behaviours& b);       // the homing chaser enemy2
void registerHazards(Behaviours& b);      // enemy21, enemy211
void registerAsteroids(Behaviours& b);    // the nine large asteroids and their fragments
void registerProjectiles(Behaviours& b);  // the enemy shot and the two duds

}  // namespace game
