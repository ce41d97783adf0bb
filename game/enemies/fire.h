// The enemy fire and what it launches: the enemy shot `enemy4_special` and the duds `object306`
// and `object3061`.
#pragma once

#include "engine/core/instance.h"

namespace game {

// A projectile of the enemy fire: every fire re-aims all of them by their `angle`.
class Projectile : public engine::Instance {
public:
    double angle = 0;  // launch angle
    void fields(engine::FieldList& f) override { f.add("angle", angle); }
};

// The state script of "fire2". Gate: a ship exists and the nearest `score` is nearer than
// kFireRange. Then a fresh seed, one projectile of 115 entries by object number (87 `object306`,
// 8 `object3061`, 20 `enemy4_special`) at the firer with `angle` 180, the re-aim of every live
// projectile (enemy shots 6 px a step, duds 9, all straight left) and `snd_enemy_bullet`.
void fire2_state(engine::Instance& self);

}  // namespace game
