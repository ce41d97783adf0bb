#include "game/state/warp.h"

#include "engine/core/storage.h"

namespace game {

void Warp::onCollision(engine::Instance& ship) {
    world().forEach(ship.kind(), [this](engine::Instance& same) {
        same.x = target_x;
        same.y = target_y;
    });
    // The set-ups are checked at start-up; only a hand-set field can name a room outside the order.
    if (!(target_r >= 0 && target_r < world().rooms().size())) {
        world().log("warp: room number " + engine::realText(target_r) + " is not in the room order");
        return;
    }
    world().gotoRoom(static_cast<engine::RoomId>(target_r));
}

}  // namespace game
