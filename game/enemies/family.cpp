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
    {"enemy3", 8, 75, KillOrder::A, +1, true},
    {"enemy31", 8, 75, KillOrder::A, -1, true},
    {"enemy3_2", 9, 75, KillOrder::A, +1, false},
    {"enemy3_21", 9, 75, KillOrder::A, -1, false},
    {"enemy4_2", 10, 85, KillOrder::A, +1, false},
    {"enemy4_21", 10, 85, KillOrder::A, -1, false},
    {"enemy", 7, 60, KillOrder::B, +1, false},
    {"enemy1", 7, 60, KillOrder::B, -1, false},
    {"turret", 10, 200, KillOrder::B, +1, false},
    {"turret1", 10, 200, KillOrder::B, -1, false},
    {"turret2", 10, 250, KillOrder::B, +1, false},
    {"turret21", 10, 250, KillOrder::B, -1, false},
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
