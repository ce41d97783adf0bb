// The volleys the ships fire, by weapon level.
#pragma once

#include <span>

#include "engine/core/instance.h"
#include "game/player/ships.h"

namespace game {

// One bullet of a volley: its offset from the ship (y down) and its direction (counter-clockwise).
// With `mirrored` it stands for the pair (dx, dy, direction) and (dx, -dy, -direction), as the
// tables' "±" does.
struct VolleyShot {
    double dx = 0;
    double dy = 0;
    double direction = 0;
    bool mirrored = false;
};

// The row of a volley shape for a weapon level: levels 1 to 6 have their own, 7 and above share
// the last one; a level below 1 counts as 1.
std::span<const VolleyShot> volleyRow(VolleyShape shape, double weaponLevel);

// Fires the ship's volley for the current weapon level, from its position before this frame's motion.
void fireVolley(engine::Instance& ship, const ShipTraits& traits, engine::KindId bulletKind);

}  // namespace game
