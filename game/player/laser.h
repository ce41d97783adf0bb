// Ship four's four laser beams: drawing only. Each beam marches a probe from the ship in 48-px
// steps along its jittered direction until the probe lies in a hostile's shape or more than
// 10 px outside the room, and draws a line from the ship's nose to that point.
#pragma once

#include <array>

#include "engine/core/draw.h"
#include "engine/core/instance.h"

namespace game {

class Laser {
public:
    // Resolves the kinds that stop a beam and the two sprites with which the beams are drawn.
    void resolve(const engine::World& world);
    void declare(engine::FieldList& f);
    // Beams 1 to 3, then the ship's own sprite, then beam 4 over it.
    void draw(engine::Instance& ship, engine::Draw& draw);

    // The beams' base direction, fixed at the ship's creation.
    double Facing = 0;

private:
    void beam(engine::Instance& ship, engine::Draw& draw, int number);

    // Worked out afresh for every beam, kept as the ship's fields.
    double CheckDir = 0;
    double CheckDist = 48;
    double TargetX = 0;
    double TargetY = 0;
    double LaserDraw = 0;

    std::array<engine::KindId, 42> stops_{};
    engine::SpriteId normal_ = engine::kNoSprite;
    engine::SpriteId grace_ = engine::kNoSprite;
};

}  // namespace game
