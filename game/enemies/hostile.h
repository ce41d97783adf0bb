// What the enemies' hostile kinds share: hit points `hp`, the death test, and the ship-hit
// routine on contact with a ship.
#pragma once

#include <string>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "game/common/behaviours.h"
#include "game/player/ship_hit.h"

namespace game {

// Runs the ship-hit routine when `other` is a ship; returns whether it was one.
inline bool hitShip(engine::Instance& carrier, engine::Instance& other) {
    if (!isShipKind(carrier.world(), other.kind())) return false;
    shipHit(carrier, other);
    return true;
}

class Hostile : public engine::Instance {
public:
    double hp = 0;

    void onCollision(engine::Instance& other) override { hitShip(*this, other); }
    void fields(engine::FieldList& f) override { f.add("hp", hp); }

protected:
    // Destroys the instance once `hp` is 0 or below; the caller's step goes on.
    void deathTest() {
        if (hp <= 0) world().destroy(*this);
    }
};

// Adds kind `T` for every row of a constants table (rows have a `kind` name; each instance gets
// its row), each carrying the ship-hit routine.
template <class T, class Table>
void addHostiles(Behaviours& b, const Table& table) {
    for (const auto& row : table) {
        const std::string kind(row.kind);
        b.add<T>(kind, &row);
        carryShipHit(b, kind);
    }
}

}  // namespace game
