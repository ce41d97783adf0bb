// What the enemies' hostile kinds share: hit points `hp` from their start value, the death test, and the ship-hit
// routine on contact with a ship.
#pragma once

#include <string>
#include <string_view>
#include <utility>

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
    explicit Hostile(double startHp = 0) : startHp_(startHp) {}

    // Sets `hp` to the kind's hit points (hostiles.txt); every Create does.
    void takeStartHp() { hp = startHp_; }

    // Destroys the instance once `hp` is 0 or below; the caller's step goes on.
    void deathTest() {
        if (hp <= 0) world().destroy(*this);
    }

private:
    double startHp_;
};

// Adds kind `T`, made with `args`, carrying the ship-hit routine.
template <class T, class... Args>
void addHostile(Behaviours& b, std::string_view kind, Args... args) {
    const std::string name(kind);
    b.add<T>(name, std::move(args)...);
    carryShipHit(b, name);
}

}  // namespace game
