// The twelve drifting enemies and turrets: six normal kinds and six mirrored ones (a trailing 1),
// alike but for the constants of the family table.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/world.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/scheduled.h"
#include "game/enemies/targets.h"

namespace game {

namespace {

// One row of the family table. `DriftingEnemy` reads `driftSign` and `movementCase` through a
// pointer for as long as it lives; `kind` and `order` are used only at registration.
struct FamilyMember {
    std::string_view kind;
    KillOrder order;
    double driftSign;   // +1 normal, -1 mirrored
    bool movementCase;  // the switch has a "movement" case; the sprite animates at a third
};

// Hit points and pay are in hostiles.txt.
constexpr std::array<FamilyMember, 12> kFamily{{
    {.kind = "enemy3", .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = +1, .movementCase = true},
    {.kind = "enemy31", .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = -1, .movementCase = true},
    {.kind = "enemy3_2", .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = +1, .movementCase = false},
    {.kind = "enemy3_21", .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = -1, .movementCase = false},
    {.kind = "enemy4_2", .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = +1, .movementCase = false},
    {.kind = "enemy4_21", .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = -1, .movementCase = false},
    {.kind = "enemy", .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = +1, .movementCase = false},
    {.kind = "enemy1", .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = -1, .movementCase = false},
    {.kind = "turret", .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = +1, .movementCase = false},
    {.kind = "turret1", .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = -1, .movementCase = false},
    {.kind = "turret2", .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = +1, .movementCase = false},
    {.kind = "turret21", .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = -1, .movementCase = false},
}};

// Start value of the drift countdown, given to `timer` on Create.
constexpr double kDriftSteps = 200;

class DriftingEnemy final : public ScheduledEnemy {
public:
    DriftingEnemy(const FamilyMember* m, double startHp, KillPay pay)
        : ScheduledEnemy(startHp, std::move(pay)), m_(m) {}

    double timer = 0;  // drift countdown

    // Without `takeStartHp()` here `hp` would still be 0, and the death test of the first step
    // would destroy the enemy.
    void onCreate() override {
        timer = kDriftSteps;
        takeStartHp();
        if (m_->movementCase) image_speed = 1.0 / 3;
        startSchedule();
    }
    // A death does not cut the step short: with `hp` at 0 `deathTest()` destroys the instance, and
    // `runState()` is still called after it.
    void onStep() override {
        drift(*this, timer, m_->driftSign);
        deathTest();
        runState(m_->movementCase);
    }
    void fields(engine::FieldList& f) override {
        ScheduledEnemy::fields(f);
        f.add("timer", timer);
    }

private:
    // Points into `kFamily`, whose static storage outlives every enemy; not owned.
    const FamilyMember* m_;
};

}  // namespace

void registerFamily(Behaviours& b, const EnemyTables& tables) {
    // The loop variable must stay a reference: each enemy made later keeps `&member`, and the
    // address of a by-value copy would be dead after its iteration.
    for (const auto& member : kFamily) {
        const auto& numbers = tables.hostiles.row(member.kind);
        // The fragment kind stays empty because neither order used in the table has a Fragments
        // step. For example, `enemy31` drifts with sign -1 and pays points, sound, drop and then
        // the round point.
        addHostile<DriftingEnemy>(b, member.kind, &member, numbers.real("hp"),
                                  KillPay{numbers.real("points"), member.order, {}, tables.deathDrop});
    }
}

}  // namespace game
