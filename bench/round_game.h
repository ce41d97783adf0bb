// The real game with one empty room of play, "round", in place of the room order: benchmarks
// fill it with what they measure.
#pragma once

#include "engine/core/world.h"
#include "game/starlane.h"
#include "support/source_data.h"

namespace bench {

inline engine::GameDefinition makeRoundGame() {
    engine::GameDefinition g = game::makeDefinition(testing_support::sourceData(), false);
    g.rooms = {};
    engine::RoomDef room;
    room.name = "round";
    g.rooms.add(room);
    return g;
}

}  // namespace bench
