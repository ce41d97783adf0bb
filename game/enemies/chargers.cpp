// The chargers: scheduled enemies that rush left while the ship is level with them, until a
// budget of 112 such steps is spent; `enemy6` also drifts by the markers, `enemy6stable` does not.
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/world.h"
#include "game/common/fire_range.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/scheduled.h"
#include "game/enemies/targets.h"

namespace game {

namespace {

struct ChargerKind {
    std::string_view kind;
    bool drifts;
};

// Hit points, pay and the rush per step are in hostiles.txt.
constexpr std::array<ChargerKind, 2> kChargers{{
    {.kind = "enemy6", .drifts = true},
    {.kind = "enemy6stable", .drifts = false},
}};

constexpr double kBudget = 113;
constexpr double kDriftSteps = 200;
constexpr double kBand = 50;  // vertical gap, exclusive

class Charger final : public ScheduledEnemy {
public:
    Charger(const ChargerKind* k, double startHp, double rush, KillPay pay)
        : ScheduledEnemy(startHp, std::move(pay)), k_(k), rush_(rush) {}

    double timer = 0;   // charge budget
    double timer2 = 0;  // drift countdown (drifting kind only)

    void onCreate() override {
        takeStartHp();
        timer = kBudget;
        if (k_->drifts) timer2 = kDriftSteps;
        startSchedule();
    }
    void onStep() override {
        if (k_->drifts) drift(*this, timer2, +1);
        deathTest();
        charge();
        runState(false);
    }
    void fields(engine::FieldList& f) override {
        ScheduledEnemy::fields(f);
        f.add("timer", timer);
        if (k_->drifts) f.add("timer2", timer2);
    }

private:
    void charge() {
        const auto kind = soleShipKind(world());
        if (!kind) return;
        const engine::Instance* ship = world().nearest(*kind, {x, y});
        if (!ship) return;
        const bool level =
            engine::pointDistance({x, y - 60}, {ship->x, y + 60}) < kFireRange && std::abs(y - ship->y) < kBand;
        if (!level) return;
        if (timer > 0) {
            timer -= 1;
            x -= rush_;
        }
        // Spent: the step's rush is taken back at once, so the charger holds its place.
        if (timer == 0) {
            timer = 1;
            x += rush_;
        }
    }

    const ChargerKind* k_;
    double rush_;
};

}  // namespace

void registerChargers(Behaviours& b, const EnemyTables& tables) {
    for (const auto& charger : kChargers) {
        const auto& numbers = tables.hostiles.row(charger.kind);
        addHostile<Charger>(
            b, charger.kind, &charger, numbers.real("hp"), numbers.real("speed"),
            KillPay{numbers.real("points"), KillOrder::PointsSoundMarkerRoundPointDrop, {}, tables.deathDrop});
    }
}

}  // namespace game
