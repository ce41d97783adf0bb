// What the enemies look for in the room: the flown ship, the fire range and the drift markers.
#pragma once

#include <optional>

#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace game {

// True while an active instance of any of the five ship kinds exists.
bool anyShip(const engine::World& world);

// The one ship kind that has an active instance; none when no kind or several kinds have one.
std::optional<engine::KindId> soleShipKind(const engine::World& world);

// Fire range: the `score` instance nearest to `self` lies nearer than kFireRange (none: out).
bool inFireRange(const engine::Instance& self);

// One drifting step: while `countdown` is above 0 it falls by 1 and the instance moves by the
// step of every drift marker kind that has an active instance, times `sign` (+1 for the normal
// kinds, -1 for the mirrored ones).
void drift(engine::Instance& self, double& countdown, double sign);

}  // namespace game
