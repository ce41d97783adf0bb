// A ship flown from its launch room into a round of the real game: it arrives at the start point,
// follows the touch and fires its volleys there.
#include <gtest/gtest.h>

#include <tuple>

#include "support/real_game.h"
#include "support/test_world.h"

namespace {

TEST(PlayerRound, EachLaunchSlotFliesItsShipIntoTheFirstRoundAndFiresThere) {
    const std::vector<std::tuple<std::string, std::string, std::string, std::size_t>> slots{
        {"room247", "playerspaceship", "bullet_deneme_4", 2}, {"room248", "spaceshiptwo", "bullet3", 2},
        {"room249", "spaceshipthree", "bullet_deneme_3", 2},  {"room250", "spaceshipfour", "bullet_deneme_6", 1},
        {"room251", "spaceshipfive", "bullet_deneme_1", 2},
    };
    for (const auto& [launch, ship, bullet, volley] : slots) {
        SCOPED_TRACE(launch);
        testing_support::TestWorld t(testing_support::realGame());
        t.start(launch);
        t.frames();
        ASSERT_EQ(t.roomName(), "rmfirstr1");
        auto* flown = t.world.first(t.kind(ship));
        ASSERT_NE(flown, nullptr);
        EXPECT_EQ(flown->x, 128);
        EXPECT_EQ(flown->y, 384);

        *t.global("playerLevel") = 2;
        // The first volley came in the launch room; the next one is due a period later.
        int step = 1;
        while (t.world.count(t.kind(bullet)) == 0 && step < 30) {
            t.frames();
            ++step;
        }
        EXPECT_EQ(t.world.count(t.kind(bullet)), volley);

        t.touch(600, 300);
        t.frames(3);
        EXPECT_GT(flown->x, 128);
        EXPECT_LT(flown->y, 384);
    }
}

}  // namespace
