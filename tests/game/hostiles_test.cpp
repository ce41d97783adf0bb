// The diagonal fliers, the homing chaser, the hazards, and which kinds carry the ship-hit routine.
#include <gtest/gtest.h>

#include "enemies_fixture.h"
#include "engine/core/geometry.h"
#include "game/player/ship_hit.h"

namespace {

using enemies_test::Arena;
using game::Global;

// An edge wraps a flier only when it is flying out across it; the last case starts beyond the
// right edge and, heading left, just flies in.
TEST(Fliers, FlyTheirSlantAndWrapAcrossTheEdgesTheyLeave) {
    struct Case {
        const char* kind;
        double x, y;  // placed here; one frame of motion, then the wrap
        double afterX, afterY;
    };
    // One step moves the normal kinds by 5.5 left and 2.75 up or down, the slow ones by 3.8 and
    // 2.5. A wrap then shifts the flier by the room's size plus the 56 px sprite: y 800 becomes
    // 802.75, and less 768 + 56 that is -21.25, just above the top edge.
    const Case cases[] = {
        {"enemy7_right", 500, 300, 494.5, 302.75},
        {"enemy7_rightslow", 500, 300, 496.2, 302.5},
        {"enemy7_left", 500, 300, 494.5, 297.25},
        {"enemy7_leftslow", 500, 300, 496.2, 297.5},
        // out across the bottom with x inside: back in at the top, same x (sprite 56 px)
        {"enemy7_right", 500, 800, 494.5, 802.75 - 768 - 56},
        // out across a corner: both axes
        {"enemy7_rightslow", -30, 800, -33.8 + 1024 + 56, 802.5 - 768 - 56},
        {"enemy7_left", 500, -30, 494.5, -32.75 + 768 + 56},
        // beyond the right edge: flies in unchanged
        {"enemy7_leftslow", 1100, 300, 1096.2, 297.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        Arena a;
        auto& f = a.make(c.kind, c.x, c.y);
        EXPECT_EQ(a.field(f, "hp"), 8);
        a.frames();
        // Compared with a tolerance of a few rounding units, since 3.8 has no exact binary form.
        EXPECT_DOUBLE_EQ(f.x, c.afterX);
        EXPECT_DOUBLE_EQ(f.y, c.afterY);
    }
}

// The gap shrinks by the full 4 px only if the chaser heads straight for the ship; a slanted path
// would close less. It starts at about 507 px and 60 steps take off 240, so the two never touch
// during the test.
TEST(Chaser, ClosesInOnTheOneShipByFourPixelsAStep) {
    Arena a;
    auto& chaser = a.make("enemy2", 200, 384);
    EXPECT_EQ(a.field(chaser, "hp"), 8);
    auto& ship = a.make("spaceshiptwo", 700, 300);
    double gap = engine::pointDistance({chaser.x, chaser.y}, {ship.x, ship.y});
    for (int i = 0; i < 60; ++i) {
        a.frames();
        const double now = engine::pointDistance({chaser.x, chaser.y}, {ship.x, ship.y});
        EXPECT_NEAR(gap - now, 4, 1e-9);
        gap = now;
    }
}

// Every play room is full of stars (some 1300, a few dozen px apart); they are scenery, not
// obstacles in the chaser's way.
TEST(Chaser, ClosesInThroughTheStarfield) {
    Arena a;
    const char* stars[] = {"star1", "star2", "star3", "star4"};
    int n = 0;
    // The grid gives 32 rows of 43, or 1376 stars, and n cycles through the four kinds so that
    // each of them lies in the way.
    for (double y = 5; y < 768; y += 24)
        for (double x = 7; x < 1024; x += 24) a.make(stars[n++ % 4], x, y);
    auto& chaser = a.make("enemy2", 200, 384);
    auto& ship = a.make("spaceshiptwo", 700, 300);
    const double gap = engine::pointDistance({chaser.x, chaser.y}, {ship.x, ship.y});
    a.frames(60);
    // 60 steps of 4 px. A chaser that stopped at a star or steered around it would have closed
    // less.
    EXPECT_NEAR(gap - engine::pointDistance({chaser.x, chaser.y}, {ship.x, ship.y}), 240, 1e-6);
}

// The chaser needs exactly one kind of ship in the room; with none or with two it has no target
// and does not move.
TEST(Chaser, StaysPutWithNoShipOrWithTwoShipKinds) {
    Arena none;
    auto& alone = none.make("enemy2", 200, 384);
    none.frames(5);
    EXPECT_EQ(alone.x, 200);
    EXPECT_EQ(alone.y, 384);

    Arena two;
    auto& c = two.make("enemy2", 200, 384);
    two.make("playerspaceship", 700, 384);
    two.make("spaceshipfour", 700, 600);
    // Both ships stand at x 700, so a step towards either would change x, and checking x alone is
    // enough.
    two.frames();
    EXPECT_EQ(c.x, 200);
}

TEST(Chaser, AKillPaysSixtyFiveAndLeavesADeathMarker) {
    Arena a;
    auto& c = a.make("enemy2", 200, 384);
    a.set(c, "hp", 0);
    a.frames();
    EXPECT_EQ(a.count("enemy2"), 0u);
    EXPECT_EQ(a.global(Global::points), 65);
    EXPECT_EQ(a.global(Global::roundpoints), 1);
    // Must hold before going on, because the next line dereferences the first such marker.
    ASSERT_EQ(a.count("object302"), 1u);
    EXPECT_EQ(a.world().first(a.test->kind("object302"))->depth, 0);
}

// Unlike the other kills, a hazard's death plays the sound and leaves the marker but adds no
// points, no round point and no drop. drops() does not count object302, so the marker does not
// disturb the last check.
TEST(Hazards, FiveHundredHitsKillThemAndTheirDeathPaysNothing) {
    for (const char* kind : {"enemy21", "enemy211"}) {
        SCOPED_TRACE(kind);
        Arena a;
        auto& h = a.make(kind, 600, 96);
        EXPECT_EQ(a.field(h, "hp"), 500);
        // 499 hits of 1 leave 500 - 499 = 1, and the frame after them shows that one hit point is
        // still enough to live.
        for (int hit = 0; hit < 499; ++hit) a.set(h, "hp", a.field(h, "hp") - 1);
        a.frames();
        EXPECT_EQ(a.field(h, "hp"), 1);
        EXPECT_EQ(a.count(kind), 1u);
        a.set(h, "hp", 0);
        // Empties the list so that the check after the death sees that step's sounds alone.
        a.sounds();
        a.frames();
        EXPECT_EQ(a.count(kind), 0u);
        EXPECT_EQ(a.sounds(), std::vector<std::string>{"snd_enemy_explode"});
        EXPECT_EQ(a.count("object302"), 1u);
        EXPECT_EQ(a.global(Global::points), 0);
        EXPECT_EQ(a.global(Global::roundpoints), 0);
        EXPECT_EQ(a.drops(), 0u);
    }
}

// Both hits land before the death test runs, so it finds -1 and never sees 0. A test for exactly
// zero would leave the hazard alive for good.
TEST(Hazards, TwoHitsInOneStepFromOneHitPointStillKill) {
    Arena a;
    auto& h = a.make("enemy21", 600, 96);
    a.set(h, "hp", 1 - 1 - 1);
    a.frames();
    EXPECT_EQ(a.count("enemy21"), 0u);
}

// Reads which kinds each definition reacts to and runs no collision, so a kind added without the
// routine is caught even if no other test lets it touch a ship.
TEST(ShipHit, EveryHostileCarriesItAndNothingElseHere) {
    const char* carriers[] = {
        "enemy3",         "enemy31",      "enemy3_2",         "enemy3_21",   "enemy4_2",        "enemy4_21",
        "enemy",          "enemy1",       "turret",           "turret1",     "turret2",         "turret21",
        "enemy4_special", "astroid",      "astroid1",         "astroid1_2",  "astroid1_21",     "astroid1_211",
        "astroid1_3",     "astroid1_31",  "astroid1_32",      "astroid5",    "enemy2",          "enemy6",
        "enemy6stable",   "enemy7_right", "enemy7_rightslow", "enemy7_left", "enemy7_leftslow", "enemy21",
        "enemy211"};
    const char* harmless[] = {"astroid2",    "astroid21",        "astroid22",   "astroid2_2",  "astroid2_21",
                              "astroid2_22", "astroid2_3",       "astroid2_31", "astroid2_32", "object306",
                              "object3061",  "forward",          "backward",    "right",       "left",
                              "rightnleft",  "forwardnbackward", "bullet1"};
    Arena a;
    const auto& kinds = a.world().kinds();
    // Counts the ship kinds that have a handler, not the handlers: a ship listed twice still adds
    // one. A hostile must reach 5, so missing a single ship fails.
    auto handlesShips = [&](const char* kind) {
        const auto& handles = kinds.info(kinds.require(kind)).collidesWith;
        int ships = 0;
        for (const auto ship : game::kShipKinds)
            ships += std::count(handles.begin(), handles.end(), kinds.require(ship)) > 0;
        return ships;
    };
    for (const char* kind : carriers) EXPECT_EQ(handlesShips(kind), 5) << kind;
    for (const char* kind : harmless) EXPECT_EQ(handlesShips(kind), 0) << kind;
}

// A hostile that touches a ship showing its normal sprite runs the routine and stays as it was.
TEST(ShipHit, AHostileThatTouchesAShipCostsLifeAndFliesOn) {
    // loss is the life taken by one frame of contact. It can depend on the pair: enemy211 costs
    // 100 on spaceshipfour but 5 on spaceshipthree.
    struct Case {
        const char* hostile;
        const char* ship;
        const char* normalSprite;
        double loss;
    };
    const Case cases[] = {
        {"enemy", "playerspaceship", "sp_spaceship", 100},
        {"turret21", "spaceshipfive", "sp_spaceship5", 100},
        {"enemy4_special", "spaceshiptwo", "sp_spaceship2", 100},
        {"astroid1_32", "spaceshipthree", "sp_spaceship3", 100},
        {"enemy7_left", "spaceshipfour", "sp_spaceship4", 100},
        {"enemy21", "playerspaceship", "sp_spaceship", 5},
        {"enemy211", "spaceshipfour", "sp_spaceship4", 100},
        {"enemy211", "spaceshipthree", "sp_spaceship3", 5},
        {"astroid2", "playerspaceship", "sp_spaceship", 0},  // fragments do not hurt
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hostile) + " on " + c.ship);
        Arena a;
        // Enough for the dearest hit, 300 - 100 = 200, so the ship outlives each case and can
        // still be counted.
        a.global(Global::life) = 300;
        // Hostile and ship are placed on the same spot, so they overlap in the first frame.
        auto& hostile = a.make(c.hostile, 500, 384);
        auto& ship = a.make(c.ship, 500, 384);
        // Set by hand because the routine is tested here for a ship showing its normal sprite.
        ship.sprite_index = a.world().assets().sprite(c.normalSprite);
        a.frames();
        EXPECT_EQ(a.global(Global::life), 300 - c.loss);
        EXPECT_TRUE(hostile.alive());
        EXPECT_EQ(a.count(c.ship), 1u);
    }
}

}  // namespace
