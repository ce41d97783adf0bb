// The starfield: four spawners fill the room once; `star1` drifts left and wraps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "enemies_fixture.h"

namespace {

using enemies_test::Arena;

struct Field {
    const char* spawner;
    const char* star;
    std::size_t count;
};
constexpr Field kFields[] = {{"spawnerstar1", "star1", 315},
                             {"spawnerstar2", "star2", 324},
                             {"spawnerstar3", "star3", 336},
                             {"spawnerstar4", "star4", 342}};

void placeSpawners(Arena& a) {
    for (const auto& f : kFields) a.make(f.spawner, 0, 0);
}

TEST(Starfield, TheFirstStepFillsTheRoomWithEachKindsCount) {
    Arena a;
    placeSpawners(a);
    a.frames();
    for (const auto& f : kFields) {
        SCOPED_TRACE(f.star);
        EXPECT_EQ(a.count(f.star), f.count);
        // Where each star was made: the position before the frame's motion.
        for (auto* s : a.world().instancesOf(a.test->kind(f.star))) {
            EXPECT_TRUE(s->xprevious >= 0 && s->xprevious < 1024) << s->xprevious;
            EXPECT_TRUE(s->yprevious >= 0 && s->yprevious < 768) << s->yprevious;
        }
    }
    a.frames(120);
    for (const auto& f : kFields) EXPECT_EQ(a.count(f.star), f.count) << f.star;
}

TEST(Starfield, EveryDriftingStarGoesLeftAtItsOwnSpeedAndKeepsItsStartFrame) {
    Arena a;
    a.make("spawnerstar1", 0, 0);
    a.frames();
    const auto stars = a.world().instancesOf(a.test->kind("star1"));
    ASSERT_EQ(stars.size(), 315u);
    std::set<double> frames;
    double slowest = 10, fastest = 0;
    for (auto* s : stars) {
        EXPECT_EQ(s->direction(), 180);
        EXPECT_TRUE(s->speed() >= 0.5 && s->speed() < 2.5) << s->speed();
        EXPECT_EQ(s->hspeed(), -s->speed());
        EXPECT_EQ(s->vspeed(), 0);
        slowest = std::min(slowest, s->speed());
        fastest = std::max(fastest, s->speed());
        frames.insert(s->image_index);
    }
    // The speeds spread over the whole range, the start frames over all five.
    EXPECT_LT(slowest, 0.6);
    EXPECT_GT(fastest, 2.4);
    EXPECT_EQ(frames, (std::set<double>{0, 1, 2, 3, 4}));

    a.frames();  // the stars' first step turns their sprites; their frames stay
    for (auto* s : stars) EXPECT_EQ(s->image_angle, 180);
    std::set<double> after;
    for (auto* s : stars) after.insert(s->image_index);
    EXPECT_EQ(after, frames);
}

// A star that leaves the room comes back at the other side, moved by the room's size plus its
// sprite's (5 x 5 px), with its motion unchanged.
TEST(Starfield, ADriftingStarWrapsOnBothAxes) {
    struct Case {
        const char* name;
        double x, y, direction;
        double wantX, wantY;
    };
    const Case cases[] = {
        {"left", 1, 300, 180, 1 - 2 + 1024 + 5, 300},
        {"right", 1023, 300, 0, 1023 + 2 - 1024 - 5, 300},
        {"up", 500, 1, 90, 500, 1 - 2 + 768 + 5},
        {"down", 500, 767, 270, 500, 767 + 2 - 768 - 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a;
        auto& star = a.make("star1", c.x, c.y);
        star.setDirection(c.direction);
        star.setSpeed(2);
        a.frames();
        EXPECT_NEAR(star.x, c.wantX, 1e-9);
        EXPECT_NEAR(star.y, c.wantY, 1e-9);
        EXPECT_EQ(star.speed(), 2);
        EXPECT_EQ(star.direction(), c.direction);
        EXPECT_EQ(a.count("star1"), 1u);
    }
}

TEST(Starfield, AStarAlreadyInTheRoomStopsItsKindsSpawner) {
    for (const auto& f : kFields) {
        SCOPED_TRACE(f.star);
        Arena a;
        a.make(f.star, 100, 100);
        placeSpawners(a);
        a.frames(3);
        for (const auto& other : kFields) EXPECT_EQ(a.count(other.star), other.star == f.star ? 1u : other.count);
    }
}

}  // namespace
