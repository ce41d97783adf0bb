/*
 * Checks how instances move: wrapping round a room, measuring distance to a point, aiming at a
 * target and stepping towards one round obstacles. The fixture clears the shared probe state,
 * starts a world in room "first" and hands out "plain" instances. Each test places instances,
 * calls one of the engine's motion functions and compares the resulting position, direction or
 * speed. y grows downwards while angles turn counter-clockwise, so direction 90 means a smaller y.
 */
#include "engine/core/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "probe.h"
#include "support/test_world.h"

namespace {

using engine::Instance;
using engine::Point;

// A 1024 x 768 room; "plain" instances show a 32 x 32 box with its origin in the middle.
class MotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hooks and log lines live in process-wide statics, so what an earlier test left there is
        // dropped before the world starts.
        probe::reset();
        t.start("first");
    }
    Instance& plain(double x, double y) { return t.create("plain", x, y); }

    // Members are built in declaration order, so the game has to stay above the world that is
    // constructed from it.
    engine::GameDefinition game = probe::makeGame();
    testing_support::TestWorld t{game};
};

// Each axis wraps only when the instance is past an edge and its speed on that axis points out
// through that edge. At x -1 with hspeed -4 it lands on -1 + 1056 = 1055, and at x 1024 with
// hspeed 4 on 1024 - 1056 = -32. The left edge itself (x 0) does not wrap, while the right one (x
// 1024) does.
TEST_F(MotionTest, MotionWrapFollowsTheSignOfEachSpeed) {
    struct Case {
        std::string name;
        double x, y, hspeed, vspeed;
        double wantX, wantY;
        double xscale = 1;
    };
    // Room 1024 x 768, sprite 32 x 32: a wrap moves by 1056 or 800.
    const std::vector<Case> cases = {
        {"left, past the left edge", -1, 300, -4, 0, 1055, 300},
        {"left, on the left edge", 0, 300, -4, 0, 0, 300},
        {"right, at the room width", 1024, 300, 4, 0, -32, 300},
        {"right, just inside", 1023.5, 300, 4, 0, 1023.5, 300},
        {"up, past the top", 300, -5, 0, -3, 300, 795},
        {"down, at the room height", 300, 768, 0, 3, 300, -32},
        {"moving away from the edge it is past", -50, 900, 4, -3, -50, 900},
        {"no horizontal speed", -100, 300, 0, 2, -100, 300},
        {"no vertical speed", 300, -100, 2, 0, 300, -100},
        {"both axes", -1, 800, -4, 3, 1055, 0},
        {"wider sprite, wider wrap", -1, 300, -4, 0, 1087, 300, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instance& i = plain(c.x, c.y);
        // The scale widens the wrap: at 2 the sprite is 64 wide, so x -1 goes to -1 + 1024 + 64 =
        // 1087.
        i.image_xscale = c.xscale;
        i.setHspeed(c.hspeed);
        i.setVspeed(c.vspeed);
        engine::wrapByMotion(i, 1024, 768);
        EXPECT_DOUBLE_EQ(i.x, c.wantX);
        EXPECT_DOUBLE_EQ(i.y, c.wantY);
    }
}

TEST_F(MotionTest, MotionWrapLeavesAnAxisThatIsNotAskedFor) {
    Instance& i = plain(-1, -1);
    i.setHspeed(-2);
    i.setVspeed(-2);
    // The two flags switch the horizontal and the vertical wrap. Both axes qualify here, but only
    // y moves, to -1 + 800 = 799.
    engine::wrapByMotion(i, 1024, 768, false, true);
    EXPECT_DOUBLE_EQ(i.x, -1);
    EXPECT_DOUBLE_EQ(i.y, 799);
}

TEST_F(MotionTest, StraightLeftMotionNeverWrapsVertically) {
    // Direction 180 gives a vertical speed of exactly 0, so only the horizontal wrap can happen.
    Instance& i = plain(-1, -1);
    // A plain sine of 180 degrees in floating point is about 1e-16 rather than 0. A leftover
    // upward speed that small would be enough to send y from -1 to 799.
    i.setMotion(180, 5);
    engine::wrapByMotion(i, 1024, 768);
    EXPECT_DOUBLE_EQ(i.x, 1055);
    EXPECT_DOUBLE_EQ(i.y, -1);
}

// This wrap shifts by the room size alone, without the sprite: -3 becomes 1021, 1030 becomes 6 and
// y 800 becomes 32. Position 1024 counts as outside and lands on 0, while 767.5 is still inside
// and stays.
TEST_F(MotionTest, EdgeWrapIgnoresMotion) {
    struct Case {
        double x, y, wantX, wantY;
    };
    for (const Case c :
         {Case{-3, 100, 1021, 100}, Case{1024, 100, 0, 100}, Case{1030, 100, 6, 100}, Case{100, -1, 100, 767},
          Case{100, 768, 100, 0}, Case{-1, 800, 1023, 32}, Case{0, 767.5, 0, 767.5}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Instance& i = plain(c.x, c.y);
        i.setHspeed(3);  // moving away from the left edge makes no difference
        engine::wrapAtEdges(i, 1024, 768);
        EXPECT_DOUBLE_EQ(i.x, c.wantX);
        EXPECT_DOUBLE_EQ(i.y, c.wantY);
    }
}

// The distance runs to the nearest point of the box and is 0 inside it or on its edge. For (119,
// 120) the gaps are 119 - 116 = 3 and 120 - 116 = 4, which gives 5.
TEST_F(MotionTest, DistanceToPointIsMeasuredFromTheBoundingBox) {
    const Instance& i = plain(100, 100);  // box 84..116 both ways
    struct Case {
        Point p;
        double want;
    };
    for (const Case c : {Case{{100, 100}, 0}, Case{{84, 116}, 0}, Case{{127, 100}, 11}, Case{{127.5, 100}, 11.5},
                         Case{{100, 73}, 11}, Case{{119, 120}, 5}}) {
        SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
        EXPECT_DOUBLE_EQ(engine::distanceToPoint(i, c.p), c.want);
    }
}

TEST_F(MotionTest, MoveTowardsAimsAndKeepsTheDirectionOnTheTarget) {
    Instance& i = plain(100, 100);
    engine::moveTowards(i, {100, 50}, 9);
    EXPECT_DOUBLE_EQ(i.direction(), 90);
    EXPECT_DOUBLE_EQ(i.hspeed(), 0);
    EXPECT_DOUBLE_EQ(i.vspeed(), -9);
    // The target is the instance's own position, so there is no angle to compute. The earlier
    // direction 90 must survive while the speed still changes to 4.
    engine::moveTowards(i, {100, 100}, 4);
    EXPECT_DOUBLE_EQ(i.direction(), 90);
    EXPECT_DOUBLE_EQ(i.speed(), 4);
}

// The function changes the position itself, returns true once the target is reached and leaves the
// speed at 0.
TEST_F(MotionTest, PotentialStepInTheOpen) {
    Instance& chaser = plain(100, 100);
    EXPECT_FALSE(engine::potentialStep(t.world, chaser, {200, 100}, 4));
    EXPECT_DOUBLE_EQ(chaser.x, 104);
    EXPECT_DOUBLE_EQ(chaser.y, 100);
    // From (104, 100) the target is sqrt(2 * 2 + 3 * 3), about 3.6, away. That is less than the
    // step of 4, so the chaser lands exactly on it instead of overshooting.
    EXPECT_TRUE(engine::potentialStep(t.world, chaser, {106, 103}, 4));
    EXPECT_DOUBLE_EQ(chaser.x, 106);
    EXPECT_DOUBLE_EQ(chaser.y, 103);
    EXPECT_DOUBLE_EQ(chaser.speed(), 0);
}

TEST_F(MotionTest, PotentialStepGoesRoundAWall) {
    Instance& chaser = plain(104, 300);
    std::vector<const Instance*> wall;  // seven rocks from y 188 to 412, touching the chaser's right side
    // Rocks 32 high at a spacing of 32 leave no gap. Their left sides at 120 meet the chaser's
    // right side at 104 + 16 = 120, which counts as touching and not as overlapping.
    for (int k = -3; k <= 3; ++k) wall.push_back(&plain(136, 300 + 32 * k));
    EXPECT_FALSE(engine::potentialStep(t.world, chaser, {300, 300}, 4));
    // Every turn up to 80 degrees would run into the wall; 90 degrees counter-clockwise is free.
    EXPECT_DOUBLE_EQ(chaser.x, 104);
    EXPECT_DOUBLE_EQ(chaser.y, 296);
    EXPECT_DOUBLE_EQ(chaser.direction(), 90);

    // It keeps to the side it chose (swinging back and forth in front of the wall would pin it).
    bool reached = false;
    // To pass the top of the wall the chaser's y must fall from 300 to 172, which is 32 steps of
    // 4. The limit of 150 leaves room for the rest of the way, and the loop still ends if the
    // chaser gets stuck.
    for (int step = 0; step < 150 && !reached; ++step) {
        const Point before{chaser.x, chaser.y};
        reached = engine::potentialStep(t.world, chaser, {300, 300}, 4);
        // The small allowance absorbs rounding in the position; a detour must not make a step
        // longer than 4.
        EXPECT_LE(engine::pointDistance(before, {chaser.x, chaser.y}), 4 + 1e-9);
        for (const Instance* rock : wall)
            ASSERT_FALSE(engine::shapesOverlap(chaser.shape(), rock->shape())) << "step " << step;
    }
    EXPECT_TRUE(reached);
}

TEST_F(MotionTest, PotentialStepStaysPutWhenEveryWayIsBlocked) {
    Instance& chaser = plain(100, 100);
    // The four rocks touch the chaser's box on all sides, so a step at whatever angle enters at
    // least one of them.
    for (const Point p : {Point{132, 100}, Point{68, 100}, Point{100, 68}, Point{100, 132}}) plain(p.x, p.y);
    EXPECT_FALSE(engine::potentialStep(t.world, chaser, {300, 100}, 4));
    EXPECT_DOUBLE_EQ(chaser.x, 100);
    EXPECT_DOUBLE_EQ(chaser.y, 100);
}

TEST_F(MotionTest, PotentialStepClosesInOnAChasedInstanceWithoutEnteringIt) {
    Instance& chaser = plain(100, 100);
    const Instance& ship = plain(200, 100);
    for (int step = 0; step < 40; ++step) {
        // The target is the centre of a solid instance and cannot be reached, so the result is
        // ignored and the loop runs its full count. 40 steps of 4 are more than the 68 pixels of
        // free space between the boxes.
        engine::potentialStep(t.world, chaser, {ship.x, ship.y}, 4);
        ASSERT_FALSE(engine::shapesOverlap(chaser.shape(), ship.shape())) << "step " << step;
    }
    // Two 32-pixel boxes that meet corner to corner have centres 32 * sqrt(2), about 45.3, apart.
    // One step of 4 is allowed on top.
    EXPECT_LT(engine::pointDistance({chaser.x, chaser.y}, {ship.x, ship.y}), 32 * std::sqrt(2.0) + 4);
}

}  // namespace
