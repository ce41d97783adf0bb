// The twelve drifting enemies and turrets: six normal kinds and six mirrored ones (a trailing 1),
// alike but for the constants of the family table.
#include <array>
#include <string_view>

#include "engine/core/world.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/scheduled.h"
#include "game/enemies/targets.h"

namespace game {

namespace {

struct FamilyMember {
    std::string_view kind;
    double hp;
    double points;
    KillOrder order;
    double driftSign;     // +1 normal, -1 mirrored
    bool movementCase;    // the switch has a "movement" case; the sprite animates at a third
};

constexpr std::array<FamilyMember, 12> kFamily{{
    {.kind = "enemy3", .hp = 8, .points = 75, .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = +1,
     .movementCase = true},
    {.kind = "enemy31", .hp = 8, .points = 75, .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = -1,
     .movementCase = true},
    {.kind = "enemy3_2", .hp = 9, .points = 75, .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = +1,
     .movementCase = false},
    {.kind = "enemy3_21", .hp = 9, .points = 75, .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = -1,
     .movementCase = false},
    {.kind = "enemy4_2", .hp = 10, .points = 85, .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = +1,
     .movementCase = false},
    {.kind = "enemy4_21", .hp = 10, .points = 85, .order = KillOrder::PointsSoundDropRoundPoint, .driftSign = -1,
     .movementCase = false},
    {.kind = "enemy", .hp = 7, .points = 60, .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = +1,
     .movementCase = false},
    {.kind = "enemy1", .hp = 7, .points = 60, .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = -1,
     .movementCase = false},
    {.kind = "turret", .hp = 10, .points = 200, .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = +1,
     .movementCase = false},
    {.kind = "turret1", .hp = 10, .points = 200, .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = -1,
     .movementCase = false},
    {.kind = "turret2", .hp = 10, .points = 250, .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = +1,
     .movementCase = false},
    {.kind = "turret21", .hp = 10, .points = 250, .order = KillOrder::PointsSoundRoundPointDrop, .driftSign = -1,
     .movementCase = false},
}};

constexpr double kDriftSteps = 200;

class DriftingEnemy final : public ScheduledEnemy {
public:
    explicit DriftingEnemy(const FamilyMember* m) : ScheduledEnemy({m->points, m->order, {}}), m_(m) {}

    double timer = 0;  // drift countdown

    void onCreate() override {
        timer = kDriftSteps;
        hp = m_->hp;
        if (m_->movementCase) image_speed = 1.0 / 3;
        startSchedule();
    }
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
    const FamilyMember* m_;
};

}  // namespace

void registerFamily(Behaviours& b) { addHostiles<DriftingEnemy>(b, kFamily); }

}  // namespace game
