// The enemies' behaviours, added by family.
#pragma once

#include "game/common/behaviours.h"

namespace game {

void registerFamily(Behaviours& b);     // the twelve drifting enemies and turrets
void registerChargers(Behaviours& b);
void registerFliers(Behaviours& b);
void registerChaser(Behaviours& b);
void registerHazards(Behaviours& b);
void registerAsteroids(Behaviours& b);

}  // namespace game
