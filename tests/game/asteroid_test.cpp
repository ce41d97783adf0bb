// Asteroids and fragments: their slopes, both wraps, and the break by player shots.
#include <gtest/gtest.h>

#include "enemies_fixture.h"

namespace {

using enemies_test::Arena;
using game::Global;

// Places asteroids and shots in an Arena, runs frames and compares positions, counts and score. A
// rock moves 5.5 left per frame and 2.75 down, 2.75 up or not at all vertically; these steps are
// exact in binary, which lets positions be compared for equality. The wrap and the hit by a shot
// follow the move within the same frame, so expected positions include that frame's step.
TEST(Asteroids, EveryKindFliesLeftOnItsGroupsSlope) {
    struct Case {
        const char* kind;
        double vspeed;
    };
    // clang-format off
    const Case cases[] = {
        {"astroid1", 2.75},    {"astroid1_31", 2.75}, {"astroid1_21", 2.75}, {"astroid21", 2.75},
        {"astroid2_31", 2.75}, {"astroid2_21", 2.75}, {"astroid", 0},        {"astroid1_3", 0},
        {"astroid1_2", 0},     {"astroid2", 0},       {"astroid2_3", 0},     {"astroid2_2", 0},
        {"astroid5", -2.75},   {"astroid1_32", -2.75}, {"astroid1_211", -2.75}, {"astroid22", -2.75},
        {"astroid2_32", -2.75}, {"astroid2_22", -2.75},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Arena a;
        auto& rock = a.make(c.kind, 600, 384);
        // Forty frames carry the rock 220 left to 380 and 110 up or down, to 274 or 494, which
        // stays inside the room so that no wrap disturbs the slope.
        a.frames(40);
        EXPECT_EQ(rock.x, 600 - 40 * 5.5);
        EXPECT_EQ(rock.y, 384 + 40 * c.vspeed);
    }
}

TEST(Asteroids, WrapByMotionOrAtTheEdges) {
    struct Case {
        const char* kind;
        double x, y;  // placed here; one frame of motion, then the wrap
        double wrappedX, wrappedY;
    };
    // The same step from -40 to -45.5 ends at 1050.5 for astroid but at 978.5 for astroid1,
    // because the edge wrap leaves out the sprite size. astroid1_211 shows both axes wrapping in a
    // single frame.
    const Case cases[] = {
        // motion wrap: room size plus sprite size (72 large, 48 fragments)
        {"astroid", -40, 384, -45.5 + 1024 + 72, 384},
        {"astroid5", 500, -40, 494.5, -42.75 + 768 + 72},
        {"astroid1_211", -40, -40, -45.5 + 1024 + 72, -42.75 + 768 + 72},
        {"astroid2", -30, 384, -35.5 + 1024 + 48, 384},
        {"astroid22", 500, -30, 494.5, -32.75 + 768 + 48},
        {"astroid2_22", 500, -30, 494.5, -32.75 + 768 + 48},
        // edge wrap: room size alone, whatever the direction
        {"astroid1", -40, 300, -45.5 + 1024, 302.75},
        {"astroid1", 500, 810, 494.5, 812.75 - 768},
        {"astroid2_21", -30, 300, -35.5 + 1024, 302.75},
        {"astroid21", -30, 300, -35.5 + 1024, 302.75},
        // wholly outside on the side it moves away from: left where it is
        {"astroid5", 500, 850, 494.5, 847.25},
        {"astroid", 1100, 384, 1094.5, 384},
    };
    for (const auto& c : cases) {
        // The position is part of the trace because one kind appears in several rows.
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        Arena a;
        auto& rock = a.make(c.kind, c.x, c.y);
        a.frames();
        EXPECT_DOUBLE_EQ(rock.x, c.wrappedX);
        EXPECT_DOUBLE_EQ(rock.y, c.wrappedY);
    }
}

TEST(Asteroids, AShotBreaksALargeAsteroidIntoTwoFragmentsOfItsKind) {
    struct Case {
        const char* large;
        const char* fragment;
        double vspeed;
    };
    // clang-format off
    const Case cases[] = {
        {"astroid1", "astroid21", 2.75},   {"astroid1_31", "astroid2_31", 2.75}, {"astroid1_21", "astroid2_21", 2.75},
        {"astroid", "astroid2", 0},        {"astroid1_3", "astroid2_3", 0},      {"astroid1_2", "astroid2_2", 0},
        {"astroid5", "astroid22", -2.75},  {"astroid1_32", "astroid2_32", -2.75}, {"astroid1_211", "astroid2_22", -2.75},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.large);
        Arena a;
        a.make(c.large, 500, 384);
        // Starts on the same spot as the asteroid, so that they still overlap after the move of
        // the single frame below.
        a.make("bullet_deneme_3", 500, 384);
        a.frames();
        EXPECT_EQ(a.count(c.large), 0u);
        EXPECT_EQ(a.count("bullet_deneme_3"), 0u);
        const auto fragments = a.world().instancesOf(a.test->kind(c.fragment));
        // Stops the test here on a wrong count, since the fragments are indexed further down.
        ASSERT_EQ(fragments.size(), 2u);
        for (const auto* f : fragments) {  // where the asteroid stood after this frame's move
            EXPECT_EQ(f->x, 500 - 5.5);
            EXPECT_EQ(f->y, 384 + c.vspeed);
        }
        EXPECT_EQ(a.global(Global::points), 50);
        EXPECT_EQ(a.global(Global::roundpoints), 1);
        EXPECT_EQ(a.sounds(), std::vector<std::string>{"snd_enemy_explode"});
        EXPECT_EQ(a.drops(), 1u);

        // The two fragments fly on together; a shot breaks one of them for 25.
        a.frames(3);
        // Compares the second fragment with the first: equal x shows that neither has drifted from
        // the other.
        EXPECT_EQ(a.world().instancesOf(a.test->kind(c.fragment))[1]->x, fragments[0]->x);
        // The fragments still overlap, so this shot touches both; it is used up on one, and the
        // other must survive.
        a.make("bullet_deneme_1", fragments[0]->x, fragments[0]->y);
        a.frames();
        EXPECT_EQ(a.count(c.fragment), 1u);
        EXPECT_EQ(a.count(c.large), 0u);
        // The 50 for the large asteroid plus 25 for the fragment.
        EXPECT_EQ(a.global(Global::points), 75);
        EXPECT_EQ(a.global(Global::roundpoints), 2);
        EXPECT_EQ(a.drops(), 2u);
    }
}

TEST(Asteroids, TwoShotsInOneFrameBreakItOnce) {
    Arena a;
    a.make("astroid", 500, 384);
    // Both shots overlap the asteroid, from different offsets.
    a.make("bullet_deneme_4", 490, 380);
    a.make("bullet3", 510, 390);
    a.frames();
    // A second break in the same frame would leave four fragments and 100 points.
    EXPECT_EQ(a.count("astroid2"), 2u);
    EXPECT_EQ(a.global(Global::points), 50);
    EXPECT_EQ(a.global(Global::roundpoints), 1);
    // The sum is checked because either shot may be the one spent; the other flies on.
    EXPECT_EQ(a.count("bullet_deneme_4") + a.count("bullet3"), 1u);
}

TEST(Asteroids, NinePlayerShotKindsBreakThemAndBullet1DoesNot) {
    const char* breakers[] = {"bullet_deneme_4",         "bullet3",         "bullet_deneme_3",
                              "bullet_deneme_6",         "bullet_deneme_1", "rewardedadsreward",
                              "rewardedadsrewardbullet", "bullet",          "bullet_deneme_2"};
    for (const char* shot : breakers) {
        SCOPED_TRACE(shot);
        // A fresh arena for each shot, so neither fragments nor drops from the previous kind can
        // interfere.
        Arena a;
        a.make("astroid1_3", 500, 384);
        a.make(shot, 500, 384);
        a.frames();
        EXPECT_EQ(a.count("astroid1_3"), 0u);
        EXPECT_EQ(a.count(shot), 0u);
    }
    Arena a;
    a.make("astroid1_3", 500, 384);
    // Placed exactly like the shots above, so the asteroid's survival is due to the kind and not
    // to a miss.
    a.make("bullet1", 500, 384);
    a.frames();
    EXPECT_EQ(a.count("astroid1_3"), 1u);
}

}  // namespace
