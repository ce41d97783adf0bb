// The two hazards of 500 hit points, `enemy21` and `enemy211`: they stand still and hurt a ship
// that touches them. One kind of projectile each wears them down (the boss-2 gun-2 shot and the
// special bullet, in their own steps); their death pays nothing.
#include "game/enemies/hostile.h"
#include "game/enemies/kill.h"
#include "game/enemies/kind_groups.h"

namespace game {

namespace {

constexpr double kHp = 500;

class Hazard final : public Hostile {
public:
    void onCreate() override { hp = kHp; }
    // At 0 or below, not only at exactly 0: two hits in one step can take it from 1 to -1.
    void onStep() override { deathTest(); }
    void onDestroy() override {
        playEnemyExplosion(world());
        leaveDeathMarker(*this);
    }
};

}  // namespace

void registerHazards(Behaviours& b) {
    for (const char* kind : {"enemy21", "enemy211"}) {
        b.add<Hazard>(kind);
        carryShipHit(b, kind);
    }
}

}  // namespace game
