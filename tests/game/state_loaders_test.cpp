// The loaders' timers and the room saver's file.
#include <gtest/gtest.h>

#include <fstream>

#include "game/state/room_saver.h"
#include "state_support.h"

namespace {

using testing_support::realGame;
using testing_support::TestWorld;

// Frames until the room changes, up to a limit; the limit plus one when it never does.
int framesUntilRoomChange(TestWorld& t, int limit) {
    const auto room = t.world.roomIndex();
    for (int n = 1; n <= limit; ++n) {
        t.frames(1);
        if (t.world.roomIndex() != room) return n;
    }
    return limit + 1;
}

TEST(Loaders, GoToLevelSelectWhenTheirTimerEnds) {
    const struct {
        const char* kind;
        int frames;
    } cases[] = {{"loaddeneme11", 10}, {"object581", 10}, {"object580", 301}};  // object580 starts no timer
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TestWorld t(realGame());
        t.start();
        t.create(c.kind, 0, 0);
        EXPECT_EQ(framesUntilRoomChange(t, 300), c.frames);
        if (c.frames <= 300) {
            EXPECT_EQ(t.roomName(), "lvlselect");
        }
    }
}

TEST(Loaders, TheGameOverRoomsPreviousRoomLeadsOnAfterASecond) {
    TestWorld t(realGame());
    t.start();
    state_test::enter(t, "room18");
    t.world.gotoPreviousRoom();
    t.frames(1);
    ASSERT_EQ(t.roomName(), "rmloading");
    EXPECT_EQ(framesUntilRoomChange(t, 100), 60);
    EXPECT_EQ(t.roomName(), "lvlselect");
}

TEST(RoomSaver, RecordsTheLastRoundRoomEntered) {
    TestWorld t(realGame());
    t.start();
    EXPECT_EQ(game::loadgame(t.world), std::nullopt);  // no file yet
    state_test::enter(t, "rmfirstr2");
    EXPECT_EQ(game::loadgame(t.world), 7);
    state_test::enter(t, "rmfirstr3");
    state_test::enter(t, "lvlselect");  // holds no room saver
    EXPECT_EQ(game::loadgame(t.world), 8);
    state_test::enter(t, "rmfirstr3");  // the same room again writes the same number
    EXPECT_EQ(game::loadgame(t.world), 8);
}

TEST(RoomSaver, AFileThatHoldsNoNumberReadsAsNone) {
    for (const char* text : {"", "seven\n", "7\n8\n", "nan\n"}) {
        SCOPED_TRACE(text);
        TestWorld t(realGame());
        std::ofstream(t.temp.path() / "save.sav") << text;
        t.start();  // the main menu's loader reads it at room start and must not fail
        EXPECT_EQ(game::loadgame(t.world), std::nullopt);
    }
}

}  // namespace
