#include "game/state/warp.h"

namespace game {

void Warp::onCollision(engine::Instance& ship) {
    world().forEach(ship.kind(), [this](engine::Instance& same) {
        same.x = target_x;
        same.y = target_y;
    });
    world().gotoRoom(static_cast<engine::RoomId>(target_r));
}

}  // namespace game
