// The warp of the launch rooms: a ship kind that touches it is moved, every instance of that
// kind, to (target_x, target_y), and the game goes to the room numbered target_r, the set's first
// round room. The room set-up gives the three values.
#pragma once

#include "engine/core/world.h"

namespace game {

class Warp final : public engine::Instance {
public:
    double target_x = 0;
    double target_y = 0;
    double target_r = 0;

    void fields(engine::FieldList& f) override {
        f.add("target_x", target_x);
        f.add("target_y", target_y);
        f.add("target_r", target_r);
    }
    void onCollision(engine::Instance& ship) override;
};

}  // namespace game
