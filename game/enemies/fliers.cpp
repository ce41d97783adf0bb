// The diagonal fliers: scheduled enemies that cross the play on a fixed slant to the left and come
// back in at the opposite edges.
#include <array>
#include <string_view>

#include "engine/core/motion.h"
#include "engine/core/world.h"
#include "game/enemies/kind_groups.h"
#include "game/enemies/scheduled.h"

namespace game {

namespace {

struct FlierKind {
    std::string_view kind;
    double hspeed;
    double vspeed;
};

constexpr std::array<FlierKind, 4> kFliers{{
    {.kind = "enemy7_right", .hspeed = -5.5, .vspeed = 2.75},
    {.kind = "enemy7_rightslow", .hspeed = -3.8, .vspeed = 2.5},
    {.kind = "enemy7_left", .hspeed = -5.5, .vspeed = -2.75},
    {.kind = "enemy7_leftslow", .hspeed = -3.8, .vspeed = -2.5},
}};

constexpr double kHp = 8;
constexpr KillPay kPay{65, KillOrder::PointsSoundMarkerRoundPointDrop, {}};

class Flier final : public ScheduledEnemy {
public:
    explicit Flier(const FlierKind* k) : ScheduledEnemy(kPay), k_(k) {}

    void onCreate() override {
        hp = kHp;
        startSchedule();
    }
    void onStep() override {
        deathTest();
        setHspeed(k_->hspeed);
        setVspeed(k_->vspeed);
        runState(false);
    }
    void onOutsideRoom() override { engine::wrapByMotion(*this, world().roomWidth(), world().roomHeight()); }

private:
    const FlierKind* k_;
};

}  // namespace

void registerFliers(Behaviours& b) { addHostiles<Flier>(b, kFliers); }

}  // namespace game
