// The homing chaser `enemy2`: no schedule and no fire; every step it takes a potential-field step
// of 4 px toward the flown ship, going round every other instance that has a collision shape.
#include "engine/core/motion.h"
#include "game/enemies/hostile.h"
#include "game/enemies/kill.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/targets.h"

namespace game {

namespace {

constexpr double kHp = 8;
constexpr double kStep = 4;
constexpr KillPay kPay{65, KillOrder::PointsSoundMarkerRoundPointDrop, {}};

class Chaser final : public Hostile {
public:
    void onCreate() override { hp = kHp; }
    void onStep() override {
        deathTest();
        const auto kind = soleShipKind(world());
        if (!kind) return;
        if (const engine::Instance* ship = world().first(*kind))
            engine::potentialStep(world(), *this, {ship->x, ship->y}, kStep);
    }
    void onDestroy() override { creditKill(*this, kPay); }
};

}  // namespace

void registerChaser(Behaviours& b) {
    b.add<Chaser>("enemy2");
    carryShipHit(b, "enemy2");
}

}  // namespace game
