// The diagonal fliers: scheduled enemies that cross the play on a fixed slant to the left and come
// back in at the opposite edges.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/motion.h"
#include "engine/core/world.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/scheduled.h"

namespace game {

namespace {

// Their hit points, pay and speeds are in hostiles.txt.
constexpr std::array<std::string_view, 4> kFliers{"enemy7_right", "enemy7_rightslow", "enemy7_left", "enemy7_leftslow"};

struct FlierSpeeds {
    double hspeed;
    double vspeed;
};

class Flier final : public ScheduledEnemy {
public:
    Flier(double startHp, FlierSpeeds speeds, KillPay pay) : ScheduledEnemy(startHp, std::move(pay)), speeds_(speeds) {}

    void onCreate() override {
        takeStartHp();
        startSchedule();
    }
    void onStep() override {
        deathTest();
        setHspeed(speeds_.hspeed);
        setVspeed(speeds_.vspeed);
        runState(false);
    }
    void onOutsideRoom() override { engine::wrapByMotion(*this, world().roomWidth(), world().roomHeight()); }

private:
    FlierSpeeds speeds_;
};

}  // namespace

void registerFliers(Behaviours& b, const EnemyTables& tables) {
    for (const auto kind : kFliers) {
        const auto& numbers = tables.hostiles.row(kind);
        addHostile<Flier>(
            b, kind, numbers.real("hp"), FlierSpeeds{numbers.real("hspeed"), numbers.real("vspeed")},
            KillPay{numbers.real("points"), KillOrder::PointsSoundMarkerRoundPointDrop, {}, tables.deathDrop});
    }
}

}  // namespace game
