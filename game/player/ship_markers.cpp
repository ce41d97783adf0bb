// The death marker, left where a ship or one of several enemy kinds is destroyed and put out of
// play at its first step, and the ship hider, which keeps every ship out of play in its room.
#include "engine/core/world.h"
#include "game/player/kind_groups.h"

namespace game {

namespace {

class DeathMarker : public engine::Instance {
public:
    void onStep() override {
        auto& w = world();
        if (w.exists(kind())) w.deactivate(kind());
    }
};

class ShipHider : public engine::Instance {
public:
    void onStep() override {
        auto& w = world();
        for (const char* kind : {"spaceshiptwo", "spaceshipthree", "spaceshipfour", "spaceshipfive", "playerspaceship"})
            w.deactivate(w.kinds().require(kind));
    }
};

}  // namespace

void registerShipMarkers(Behaviours& b) {
    b.add<DeathMarker>("object302");
    b.add<ShipHider>("object719");
}

}  // namespace game
