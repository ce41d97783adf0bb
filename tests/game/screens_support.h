// Helpers shared by the screens' tests: touches that last a frame each, and the room a run ends
// up in.
#pragma once

#include <string>
#include <vector>

#include "game/state/progress.h"
#include "support/real_game.h"
#include "support/test_world.h"

namespace screens_test {

using testing_support::TestWorld;

// A finger goes down at (x, y) in one frame and up in the next: a touch and then a tap.
inline void tapAt(TestWorld& t, double x, double y) {
    t.touch(x, y);
    t.frames(1);
    t.lift();
    t.frames(1);
}

// A run that starts in the given room with nothing but the run-wide instances standing, so a test
// sees only what it makes.
inline void startEmpty(TestWorld& t, const std::string& room = "rmloading") {
    t.start(room);
    for (engine::Instance* i : t.world.allInstances()) {
        const auto name = t.world.kinds().name(i->kind());
        if (name != "gamestate" && name != "ads") t.world.destroy(*i);
    }
}

// Sets the progress, asks for the room and runs the frame that enters it and the room's first
// step, after which the level unlock has shown the open levels.
inline void enterWith(TestWorld& t, const std::string& room, double lvlpoints = 0) {
    game::findGameState(t.world)->setLvlpoints(lvlpoints);
    t.world.gotoRoom(room);
    t.frames(2);
}

// The names of the rooms entered since the last call.
inline std::vector<std::string> roomsEntered(TestWorld& t) {
    std::vector<std::string> names;
    for (const engine::RoomId r : t.world.takeRoomsEntered()) names.push_back(t.world.rooms().get(r).name);
    return names;
}

inline double fieldOf(engine::Instance& i, std::string_view name) {
    return std::get<double>(engine::World::getField(i, name).value());
}

}  // namespace screens_test
