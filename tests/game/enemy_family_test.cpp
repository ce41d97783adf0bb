// The twelve drifting enemies and turrets: the family table, the drift by markers and the death
// test.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies_fixture.h"

namespace {

using enemies_test::Arena;
using game::Global;

// A new Arena for each kind means points, round points, counts and the sound list start fresh, so
// the totals below belong to a single kill. The room has no ship and no score, so the fire gate
// stays shut and the explosion is the only sound.
TEST(EnemyFamily, EachKindHasItsHitPointsPointsAndAnimation) {
    struct Case {
        const char* kind;
        double hp;
        double points;
        double imageSpeed;
    };
    // clang-format off
    const Case cases[] = {
        {"enemy3", 8, 75, 1.0 / 3}, {"enemy31", 8, 75, 1.0 / 3}, {"enemy3_2", 9, 75, 1}, {"enemy3_21", 9, 75, 1},
        {"enemy4_2", 10, 85, 1},    {"enemy4_21", 10, 85, 1},    {"enemy", 7, 60, 1},    {"enemy1", 7, 60, 1},
        {"turret", 10, 200, 1},     {"turret1", 10, 200, 1},     {"turret2", 10, 250, 1}, {"turret21", 10, 250, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Arena a;
        auto& e = a.make(c.kind, 400, 300);
        EXPECT_EQ(a.field(e, "hp"), c.hp);
        EXPECT_EQ(a.field(e, "timer"), 200);
        EXPECT_EQ(e.image_speed, c.imageSpeed);
        // Hit points are only changed here; the death test runs inside the next frame, which pays
        // the points, adds the round point and makes the drop.
        a.set(e, "hp", 0);
        a.frames();
        EXPECT_EQ(a.count(c.kind), 0u);
        EXPECT_EQ(a.global(Global::points), c.points);
        EXPECT_EQ(a.global(Global::roundpoints), 1);
        EXPECT_EQ(a.drops(), 1u);
        EXPECT_EQ(a.sounds(), std::vector<std::string>{"snd_enemy_explode"});
    }
}

// Per drifting step, for a normal kind; a mirrored kind moves the other way.
TEST(EnemyFamily, DriftByMarkersForTwoHundredSteps) {
    // dx and dy are the movement per step of the normal kind. Different markers add up: "right"
    // with "rightnleft" gives 2.25 - 4 = -1.75. A second marker of the same kind adds nothing:
    // "left" with two "rightnleft" gives -2.25 - 4 = -6.25, not -10.25.
    struct Case {
        std::vector<const char*> markers;
        double dx, dy;
    };
    // clang-format off
    const Case cases[] = {
        {{"forward"}, 5.125, 0},
        {{"backward"}, -5.125, 0},
        {{"right"}, 0, 2.25},
        {{"left"}, 0, -2.25},
        {{"rightnleft"}, 0, -4},
        {{"forwardnbackward"}, 0, 0},
        {{"forward", "backward"}, 0, 0},
        {{"right", "left"}, 0, 0},
        {{"right", "rightnleft"}, 0, -1.75},
        {{"forward", "left", "rightnleft", "rightnleft"}, 5.125, -6.25},
        {{}, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.markers));
        Arena a;
        for (const char* m : c.markers) a.make(m, 10, 10);
        auto& normal = a.make("enemy3_2", 500, 400);
        auto& mirrored = a.make("enemy3_21", 500, 400);
        a.frames();
        // Exact comparison holds even after 200 additions, because 5.125, 2.25 and 4 have exact
        // binary forms and build up no rounding error.
        EXPECT_EQ(normal.x, 500 + c.dx);
        EXPECT_EQ(normal.y, 400 + c.dy);
        EXPECT_EQ(mirrored.x, 500 - c.dx);
        EXPECT_EQ(mirrored.y, 400 - c.dy);
        // With the frame above this makes 200 drifting steps, which take the timer from 200 to 0;
        // "forward" alone ends at 500 + 1025 = 1525.
        a.frames(199);
        EXPECT_EQ(normal.x, 500 + 200 * c.dx);
        EXPECT_EQ(normal.y, 400 + 200 * c.dy);
        EXPECT_EQ(a.field(normal, "timer"), 0);
        // Step 201 finds the timer run out, so neither enemy moves any more although the markers
        // are still there.
        a.frames();
        EXPECT_EQ(normal.x, 500 + 200 * c.dx);
        EXPECT_EQ(mirrored.y, 400 - 200 * c.dy);
    }
}

// Markers are looked up anew in each step, not remembered from the start. "forward" works for all
// 51 steps, x = 361.375, while "right" counts for the 50 before it was deactivated, y = 212.5.
TEST(EnemyFamily, AMarkerDeactivatedDuringTheDriftStopsCounting) {
    Arena a;
    a.make("forward", 10, 10);
    a.make("right", 10, 10);
    auto& e = a.make("enemy", 100, 100);
    a.frames(50);
    a.world().deactivate(a.test->kind("right"));
    a.frames();
    EXPECT_EQ(e.x, 100 + 51 * 5.125);
    EXPECT_EQ(e.y, 100 + 50 * 2.25);
}

TEST(EnemyFamily, DiesInTheStepAfterHitPointsRunOutAndStillFiresThatStep) {
    Arena a;
    // The score, 112 px from the enemy, and the ship together open the fire gate; without either
    // one no shot sound would be heard.
    a.make("score", 512, 384);
    a.make("spaceshiptwo", 1000, 700);
    auto& e = a.make("enemy", 400, 384);
    a.frames();  // moment 0
    a.set(e, "hp", 1);
    // Reading the list empties it, so the next check sees only the sounds of moment 1.
    a.sounds();
    a.frames();  // moment 1: "fire2"
    EXPECT_EQ(a.count("enemy"), 1u);
    EXPECT_EQ(a.sounds(), std::vector<std::string>{"snd_enemy_bullet"});

    a.frames(2);            // up to moment 3
    a.set(e, "hp", 1 - 2);  // a hit of 2 takes it from 1 to -1
    a.frames();             // moment 4: "fire2"
    EXPECT_EQ(a.count("enemy"), 0u);
    EXPECT_EQ(a.global(Global::points), 60);
    // Sorted because the test requires both sounds in the step of death but not an order between
    // them.
    auto sounds = a.sounds();
    std::sort(sounds.begin(), sounds.end());
    EXPECT_EQ(sounds, (std::vector<std::string>{"snd_enemy_bullet", "snd_enemy_explode"}));
}

}  // namespace
