// What a kill pays: points, the explosion, a round point and the death drop, in the order of the
// dying kind's group; and the pieces of it that the hazards use on their own.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/instance.h"
#include "game/enemies/tables.h"

namespace game {

// The order of a kill's steps, named by its steps, and the kinds that die in it.
enum class KillOrder {
    PointsSoundDropRoundPoint,           // enemy3, enemy4_2 families
    PointsSoundRoundPointDrop,           // enemy, turret, turret2 families
    PointsSoundMarkerRoundPointDrop,     // chargers, fliers, the chaser (the marker: the death marker)
    FragmentsRoundPointPointsSoundDrop,  // astroid1
    FragmentsPointsSoundRoundPointDrop,  // the other large asteroids
    SoundPointsRoundPointDrop,           // fragments
};

struct KillPay {
    double points = 0;
    KillOrder order = KillOrder::PointsSoundDropRoundPoint;
    std::string_view fragment;                 // the orders with fragments: the kind of the two fragments left behind
    std::shared_ptr<const WeightedList> drop;  // the death drop
};

// Runs the kill accounting of `dying` at its position; call it from its Destroy.
void creditKill(engine::Instance& dying, const KillPay& pay);

// The death drop: a fresh seed, then one entry of the list (death_drop.txt), whose kind is created
// at the instance's position.
void deathDrop(const engine::Instance& at, const WeightedList& drop);

// The death marker `object302` at the instance's position, at depth 0.
void leaveDeathMarker(const engine::Instance& at);

// `snd_enemy_explode`, priority 0, not looped.
void playEnemyExplosion(engine::World& world);

}  // namespace game
