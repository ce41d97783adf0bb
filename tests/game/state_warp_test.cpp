// The launch rooms and their warps, all 130 of them, from the real room set-ups.
#include <gtest/gtest.h>

#include "game/state/setup_checks.h"
#include "state_support.h"

namespace {

using testing_support::realGame;
using testing_support::TestWorld;

// Indexed by launch slot minus one, so the order must match the slots: slot 3 launches
// "spaceshipthree".
const char* const kShips[] = {"playerspaceship", "spaceshiptwo", "spaceshipthree", "spaceshipfour", "spaceshipfive"};

// The first round room of each set, as the warps must name it: levels 1 to 25, then the extra set.
const int kFirstRounds[] = {6,   16,  28,  41,  55,  70,  85,  100, 115, 130, 145, 160, 175,
                            190, 205, 220, 235, 250, 265, 280, 295, 310, 325, 338, 352, 372};

// Each of the 26 x 5 launch rooms gets its own world, so no progress or ship carries over from one
// to the next. A failed ASSERT ends the whole test, so the rooms after it go unchecked.
TEST(Warp, EveryLaunchRoomSendsItsShipToTheSetsFirstRound) {
    for (int set = 1; set <= 26; ++set) {
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string room = game::launchRoomName(set, slot);
            SCOPED_TRACE(room);
            TestWorld t(realGame());
            t.start(room);
            const auto shipKind = t.kind(kShips[slot - 1]);
            ASSERT_EQ(t.world.count(shipKind), 1U);
            t.frames(1);  // the ship's own grace sprite touches the warp
            ASSERT_EQ(t.world.roomIndex(), kFirstRounds[set - 1]);
            // Looked up only after the room change, so this is the instance that stands in the
            // round.
            const engine::Instance* ship = t.world.first(shipKind);
            ASSERT_NE(ship, nullptr) << "the ship is carried into the round";
            EXPECT_EQ(ship->x, 128);
            // One launch room sets its ship down at 512; in the other 129 the warp's target height
            // is 384.
            EXPECT_EQ(ship->y, room == "room25011111" ? 512 : 384);
            EXPECT_TRUE(t.world.exists(t.kind("score")));
            EXPECT_EQ(*t.global("life"), 800);  // the stats reset stepped before the launch
        }
    }
}

// Calls the collision handler directly, so no frame runs before the positions are compared and
// only the handler can have moved the ships.
TEST(Warp, MovesEveryInstanceOfTheTouchingKindAndNoOther) {
    TestWorld t(realGame());
    t.start("lvlselect");
    auto& warp = t.create("warp", 128, 384);
    for (const auto& [field, value] : {std::pair{"target_x", 128.0}, {"target_y", 512.0}, {"target_r", 70.0}})
        engine::World::setField(warp, field, value);
    auto& touching = t.create("playerspaceship", 128, 384);
    // Stands far from the warp: its move to (128, 512) shows that the handler goes by kind, not by
    // contact.
    auto& sameKind = t.create("playerspaceship", 600, 600);
    auto& otherKind = t.create("spaceshiptwo", 700, 700);
    warp.onCollision(touching);
    for (const engine::Instance* ship : {&touching, &sameKind}) {
        EXPECT_EQ(ship->x, 128);
        EXPECT_EQ(ship->y, 512);
    }
    EXPECT_EQ(otherKind.x, 700);
    EXPECT_EQ(otherKind.y, 700);
    // The handler only asks for the room; the change is applied by the next frame.
    t.frames(1);
    EXPECT_EQ(t.world.roomIndex(), 70);
}

TEST(Warp, ARoomNumberOutsideTheOrderChangesNoRoom) {
    // Room 372, the extra set's first round, is reached in the first test, so 373 is the nearest
    // number past the end. 1e12 would not even fit a 32-bit integer.
    for (const double target : {-1.0, 373.0, 1e12}) {
        SCOPED_TRACE(target);
        TestWorld t(realGame());
        t.start("lvlselect");
        auto& warp = t.create("warp", 128, 384);
        engine::World::setField(warp, "target_r", target);
        warp.onCollision(t.create("playerspaceship", 128, 384));
        t.frames(1);
        EXPECT_EQ(t.roomName(), "lvlselect");
    }
}

}  // namespace
