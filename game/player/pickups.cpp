// Pickups drift left at 4.5 px per step and are used up by the touch of any ship, in its grace
// too. The weapon upgrade raises the weapon level by one, to 8 at most; the plain pickup does
// nothing more. The death drop makes them (enemies/death_drop.txt).
#include <string>

#include "engine/core/world.h"
#include "game/common/globals.h"
#include "game/player/kind_groups.h"
#include "game/player/ship_hit.h"

namespace game {

namespace {

class Pickup : public engine::Instance {
public:
    explicit Pickup(bool upgrade) : upgrade_(upgrade) {}

    void onCreate() override { setHspeed(hspeed() - 4.5); }

    void onCollision(engine::Instance&) override { world().destroy(*this); }

    void onDestroy() override {
        if (!upgrade_) return;
        double& level = global(world(), Global::weaponLevel);
        if (level <= 7) level += 1;
    }

private:
    bool upgrade_;
};

}  // namespace

void registerPickups(Behaviours& b) {
    b.add<Pickup>("object310", true);
    b.add<Pickup>("object352", false);
    for (const char* pickup : {"object310", "object352"})
        for (const auto ship : kShipKinds) b.collide(pickup, std::string(ship));
}

}  // namespace game
