// The homing chaser `enemy2`: no schedule and no fire; every step it takes a potential-field step
// of 4 px toward the flown ship, going round every other instance that has a collision shape.
#include "engine/core/motion.h"
#include "engine/core/world.h"
#include "game/enemies/kill.h"
#include "game/enemies/register.h"
#include "game/enemies/targets.h"
#include "game/player/ship_hit.h"

namespace game {

namespace {

constexpr double kHp = 8;
constexpr double kStep = 4;
constexpr KillPay kPay{65, KillOrder::C, {}};

class Chaser final : public engine::Instance {
public:
    double hp = 0;

    void onCreate() override { hp = kHp; }
    void onStep() override {
        if (hp <= 0) world().destroy(*this);
        const auto kind = soleShipKind(world());
        if (!kind) return;
        if (const engine::Instance* ship = world().first(*kind))
            engine::potentialStep(world(), *this, {ship->x, ship->y}, kStep);
    }
    void onDestroy() override { creditKill(*this, kPay); }
    void onCollision(engine::Instance& other) override {
        if (isShipKind(world(), other.kind())) shipHit(*this, other);
    }
    void fields(engine::FieldList& f) override { f.add("hp", hp); }
};

}  // namespace

void registerChaser(Behaviours& b) {
    b.add<Chaser>("enemy2");
    carryShipHit(b, "enemy2");
}

}  // namespace game
