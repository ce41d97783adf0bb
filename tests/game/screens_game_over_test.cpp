// A lost round ends in the game-over room, whose "Restart" goes back through the loading pause to
// level select with `life` 3 and `points` 0, as its button sets them.
#include <gtest/gtest.h>

#include "screens_support.h"

namespace {

using screens_test::roomsEntered;
using screens_test::tapAt;
using testing_support::realGame;
using testing_support::TestWorld;

TEST(GameOver, ALostRoundGoesToTheGameOverRoomWhoseRestartLeadsBackToLevelSelect) {
    TestWorld t(realGame());
    t.start("room247");
    t.frames(170);  // past the ship's respawn grace
    ASSERT_EQ(t.roomName(), "rmfirstr1");
    *t.global("life") = 100;
    *t.global("points") = 1234;
    const engine::Instance& ship = *t.world.first(t.kind("playerspaceship"));
    t.create("enemy", ship.x, ship.y);
    t.frames(2);
    ASSERT_EQ(t.roomName(), "room18");
    EXPECT_EQ(*t.global("life"), 0);

    tapAt(t, -50, -50);  // registers "Restart"
    roomsEntered(t);
    t.touch(600, 420);
    t.frames(1);
    EXPECT_EQ(t.roomName(), "rmloading");
    EXPECT_EQ(*t.global("life"), 3);
    EXPECT_EQ(*t.global("points"), 0);
    t.lift();
    t.frames(70);
    EXPECT_EQ(roomsEntered(t), (std::vector<std::string>{"rmloading", "lvlselect"}));
}

}  // namespace
