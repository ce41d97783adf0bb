// The homing chaser `enemy2`: no schedule and no fire; every step it takes a potential-field step
// (its speed in hostiles.txt) toward the flown ship, going round every other instance that has a collision shape.
#include <utility>

#include "engine/core/motion.h"
#include "game/enemies/hostile.h"
#include "game/enemies/kill.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/targets.h"

namespace game {

namespace {

class Chaser final : public Hostile {
public:
    Chaser(double startHp, double step, KillPay pay) : Hostile(startHp), step_(step), pay_(std::move(pay)) {}

    void onCreate() override { takeStartHp(); }
    void onStep() override {
        deathTest();
        const auto kind = soleShipKind(world());
        if (!kind) return;
        if (const engine::Instance* ship = world().first(*kind))
            engine::potentialStep(world(), *this, {ship->x, ship->y}, step_);
    }
    void onDestroy() override { creditKill(*this, pay_); }

private:
    double step_;  // toward the ship, per step
    KillPay pay_;
};

}  // namespace

void registerChaser(Behaviours& b, const EnemyTables& tables) {
    const auto& numbers = tables.hostiles.row("enemy2");
    addHostile<Chaser>(
        b, "enemy2", numbers.real("hp"), numbers.real("speed"),
        KillPay{numbers.real("points"), KillOrder::PointsSoundMarkerRoundPointDrop, {}, tables.deathDrop});
}

}  // namespace game
