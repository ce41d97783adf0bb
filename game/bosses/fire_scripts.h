// The boss fire scripts: the state scripts that make a gun's shots at the gun's position. Each
// fires only while the gun lies within range of the nearest pause control `deneme11`, then turns
// every live bullet of its kind to that bullet's own launch angle at the script's speed, and plays
// `snd_boss_bullet` (the spread only while a ship exists).
#pragma once

#include "engine/core/instance.h"

namespace game {

enum class FireScript {
    b1g1,  // b1g1fire_state: boss one's spread of four
    // The single shots: b2g1fire_state, b2g2fire_state, b3g1fire_state and b3g2fire_state.
    b2g1,
    b2g2,
    b3g1,
    b3g2,
};

void runFireScript(FireScript script, engine::Instance& gun);

// Every active instance of the kind takes its own launch angle as direction and picture angle,
// and the given speed.
void reaimBossBullets(engine::World& world, engine::KindId kind, double speed);

}  // namespace game
