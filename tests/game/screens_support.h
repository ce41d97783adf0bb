// Helpers shared by the screens' tests: touches that last a frame each, and the room a run ends
// up in.
#pragma once

#include <string>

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

}  // namespace screens_test
