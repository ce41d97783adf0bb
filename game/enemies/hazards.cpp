// The two hazards of many hit points (500, in hostiles.txt), `enemy21` and `enemy211`: they stand still and hurt a ship
// that touches them. One kind of projectile each wears them down (the boss-2 gun-2 shot and the
// special bullet, in their own steps); their death pays nothing.
#include "game/enemies/hostile.h"
#include "game/enemies/kill.h"
#include "game/enemies/kind_groups.h"

namespace game {

namespace {

class Hazard final : public Hostile {
public:
    explicit Hazard(double startHp) : Hostile(startHp) {}

    void onCreate() override { takeStartHp(); }
    // At 0 or below, not only at exactly 0: two hits in one step can take it from 1 to -1.
    void onStep() override { deathTest(); }
    void onDestroy() override {
        playEnemyExplosion(world());
        leaveDeathMarker(*this);
    }
};

}  // namespace

void registerHazards(Behaviours& b, const EnemyTables& tables) {
    for (const char* kind : {"enemy21", "enemy211"}) addHostile<Hazard>(b, kind, tables.hostiles.row(kind).real("hp"));
}

}  // namespace game
