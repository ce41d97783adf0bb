// The chargers: the charge budget, the level band, the ship they answer to, and the drift of
// `enemy6`.
#include <gtest/gtest.h>

#include "enemies_fixture.h"

namespace {

using enemies_test::Arena;

TEST(Chargers, CreationValues) {
    Arena a;
    auto& six = a.make("enemy6", 900, 400);
    auto& stable = a.make("enemy6stable", 900, 400);
    EXPECT_EQ(a.field(six, "hp"), 5);
    EXPECT_EQ(a.field(six, "timer"), 113);
    EXPECT_EQ(a.field(six, "timer2"), 200);
    EXPECT_EQ(a.field(stable, "hp"), 6);
    EXPECT_EQ(a.field(stable, "timer"), 113);
    // The stable kind has no such field at all, which is different from holding 0.
    EXPECT_FALSE(engine::World::getField(stable, "timer2"));
    EXPECT_EQ(a.text(stable, "state"), "move right2");
}

// A ship level with the charger, here to its right: 112 rushes of 7.5 px to the left, then it
// holds its place.
TEST(Chargers, SpendTheirBudgetThenHold) {
    Arena a;
    auto& c = a.make("enemy6stable", 950, 400);
    a.make("spaceshipthree", 1000, 400);
    a.frames(112);
    EXPECT_EQ(c.x, 950 - 840);
    a.frames(30);
    EXPECT_EQ(c.x, 950 - 840);
    // The timer goes from 113 down by one a rush and rests at 1, not 0: 113 - 112 = 1.
    EXPECT_EQ(a.field(c, "timer"), 1);
}

TEST(Chargers, LevelMeansUnder1017PxAcrossAndUnder50PxApart) {
    struct Case {
        double dx, dy;
        bool charges;
    };
    const Case cases[] = {
        {1016, 0, true}, {1017, 0, false}, {-1016, 0, true}, {300, 49.5, true}, {300, 50, false}, {300, -50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        Arena a;
        // The start depends on the side the ship is on, which keeps both near the room's width:
        // -1016 puts the charger at 1020 and the ship at 4.
        const double x = c.dx > 0 ? 4 : 1020;
        auto& charger = a.make("enemy6stable", x, 400);
        a.make("playerspaceship", x + c.dx, 400 + c.dy);
        a.frames();
        // The rush goes left on either side: with the ship at -1016 the charger moves towards it,
        // otherwise away.
        EXPECT_EQ(charger.x, c.charges ? x - 7.5 : x);
    }
}

TEST(Chargers, AnyOneShipKindAloneDrawsTheCharge) {
    for (const char* ship : {"playerspaceship", "spaceshiptwo", "spaceshipthree", "spaceshipfour", "spaceshipfive"}) {
        SCOPED_TRACE(ship);
        Arena a;
        auto& c = a.make("enemy6stable", 600, 400);
        a.make(ship, 900, 420);
        a.frames();
        EXPECT_EQ(c.x, 592.5);
    }
    Arena none;
    auto& alone = none.make("enemy6stable", 600, 400);
    none.frames();
    EXPECT_EQ(alone.x, 600);

    // Two ships of different kinds, both level with the charger, draw no rush.
    Arena two;
    auto& c = two.make("enemy6stable", 600, 400);
    two.make("spaceshiptwo", 900, 400);
    two.make("spaceshipfive", 950, 400);
    two.frames();
    EXPECT_EQ(c.x, 600);
}

TEST(Chargers, TheBudgetLastsAcrossStepsOutOfTheBand) {
    Arena a;
    auto& c = a.make("enemy6stable", 950, 400);
    auto& ship = a.make("spaceshipfour", 1000, 400);
    a.frames(50);
    // 200 px apart is out of the band, so these 20 steps neither move the charger nor spend its
    // budget.
    ship.y = 600;
    a.frames(20);
    EXPECT_EQ(c.x, 950 - 50 * 7.5);
    ship.y = 380;
    // 50 + 62 = 112 rushes use up the budget, so the extra frame below must leave x alone.
    a.frames(62);
    EXPECT_EQ(c.x, 950 - 840);
    a.frames();
    EXPECT_EQ(c.x, 950 - 840);
}

TEST(Chargers, OnlyEnemy6DriftsAndOnlyForItsFirst200Steps) {
    Arena a;
    a.make("forward", 10, 10);
    auto& six = a.make("enemy6", 300, 400);
    auto& stable = a.make("enemy6stable", 300, 200);
    a.make("spaceshipfive", 1000, 400);  // level with enemy6 only
    a.frames(112);
    // Rush and drift add up to -2.375 px a step, so enemy6 goes from 300 to 34. The ship is then
    // 966 px away, still inside the band.
    EXPECT_EQ(six.x, 300 + 112 * (5.125 - 7.5));
    EXPECT_EQ(stable.x, 300);
    a.frames(88);
    // The rushes are spent, and the last 88 steps are drift alone: 34 + 88 * 5.125 = 485.
    EXPECT_EQ(six.x, 300 + 200 * 5.125 - 840);
    a.frames(10);
    EXPECT_EQ(six.x, 300 + 200 * 5.125 - 840);
    EXPECT_EQ(a.field(six, "timer2"), 0);
}

}  // namespace
