// The enemy fire: its gate, the share of enemy shots, the re-aim of every live projectile, the
// enemy shot and the removal of duds gone off the left edge.
#include <gtest/gtest.h>

#include "enemies_fixture.h"
#include "game/enemies/fire.h"

namespace {

using enemies_test::Arena;

std::size_t projectiles(Arena& a) { return a.count("enemy4_special") + a.count("object306") + a.count("object3061"); }

TEST(EnemyFire, GateNeedsAShipAndTheNearestScoreCloserThan1024) {
    struct Case {
        const char* name;
        bool ship;
        std::vector<double> scoreX;  // score instances at (x, 384); the enemy stands at (0, 384)
        bool fires;
    };
    const Case cases[] = {
        {"score just under 1024 px", true, {1023.99}, true},
        {"score at exactly 1024 px", true, {1024}, false},
        {"the nearest score decides", true, {1500, 1000}, true},
        {"no score", true, {}, false},
        {"no ship", false, {10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a;
        for (double x : c.scoreX) a.make("score", x, 384);
        if (c.ship) a.make("spaceshipfour", 2000, 100);
        auto& enemy = a.make("enemy3", 0, 384);
        game::fire2_state(enemy);
        EXPECT_EQ(projectiles(a), c.fires ? 1u : 0u);
        EXPECT_EQ(a.sounds().size(), c.fires ? 1u : 0u);
    }
}

TEST(EnemyFire, TwentyInOneHundredFifteenAreEnemyShots) {
    Arena a;
    a.make("score", 512, 384);
    a.make("playerspaceship", 2000, 100);
    auto& enemy = a.make("turret", 500, 384);
    constexpr int kFires = 11500;
    std::map<std::string, int> made;
    for (int i = 0; i < kFires; ++i) {
        game::fire2_state(enemy);
        for (const char* kind : {"enemy4_special", "object306", "object3061"})
            for (auto* p : a.world().instancesOf(a.test->kind(kind))) {
                ++made[kind];
                a.world().destroy(*p);
            }
    }
    // Expected 2000, 8700 and 800; the bounds are about five standard deviations.
    EXPECT_NEAR(made["enemy4_special"], 2000, 200);
    EXPECT_NEAR(made["object306"], 8700, 250);
    EXPECT_NEAR(made["object3061"], 800, 140);
    EXPECT_EQ(made["enemy4_special"] + made["object306"] + made["object3061"], kFires);
}

TEST(EnemyFire, EveryFireReaimsEveryLiveProjectileStraightLeft) {
    Arena a;
    a.make("score", 512, 384);
    a.make("playerspaceship", 2000, 100);
    auto& shot = a.make("enemy4_special", 700, 200);
    auto& dud = a.make("object306", 900, 600);     // laid by the wave spawner
    auto& drop = a.make("object3061", 1500, 300);  // a drop outside the room on the right
    a.frames();
    EXPECT_EQ(dud.x, 900);  // a dud stands still until a fire reaches it
    auto& enemy = a.make("enemy", 300, 384);
    game::fire2_state(enemy);
    struct Case {
        engine::Instance* p;
        double speed;
    };
    for (const auto& [p, speed] : {Case{&shot, 6}, Case{&dud, 9}, Case{&drop, 9}}) {
        EXPECT_EQ(p->direction(), 180);
        EXPECT_EQ(p->image_angle, 180);
        EXPECT_EQ(p->speed(), speed);
        EXPECT_EQ(a.field(*p, "angle"), 180);
    }
    const double y = dud.y;
    a.frames();
    EXPECT_EQ(shot.x, 694);
    EXPECT_EQ(dud.x, 891);
    EXPECT_EQ(dud.y, y);
    EXPECT_EQ(drop.x, 1491);
}

TEST(EnemyFire, TheEnemyShotFliesOnUntilItLeavesTheRoom) {
    Arena a;
    auto& shot = a.make("enemy4_special", 20, 300);
    EXPECT_EQ(a.field(shot, "hp"), 1);
    shot.setHspeed(-6);
    a.frames(4);
    EXPECT_EQ(a.count("enemy4_special"), 1u);  // still touching the room
    a.frames(3);
    EXPECT_EQ(a.count("enemy4_special"), 0u);
    EXPECT_EQ(a.global(game::Global::points), 0);
    EXPECT_EQ(a.count("object3061"), 0u);
}

TEST(EnemyFire, DudsOffTheLeftEdgeAreRemovedSoTheirNumberStaysBounded) {
    Arena a;
    a.make("score", 512, 384);
    a.make("playerspaceship", 100, 20);  // above every row of fire
    for (double y : {200.0, 325.0, 450.0, 575.0, 700.0}) a.make("turret2", 1000, y);
    std::size_t most = 0;
    for (int f = 0; f < 3200; ++f) {
        a.frames();
        most = std::max(most, a.count("object306") + a.count("object3061"));
    }
    // Five enemies firing every step once their schedule has run out, duds crossing at 9 px a step.
    EXPECT_GT(most, 400u);
    EXPECT_LT(most, 700u);
}

TEST(EnemyFire, OnlyDudsMovingLeftAreRemovedOffTheLeftEdge) {
    Arena a;
    auto& resting = a.make("object3061", -30, 300);  // a drop left outside: waits for a re-aim
    auto& right = a.make("object306", 1100, 300);
    right.setMotion(180, 9);
    auto& leaving = a.make("object306", 5, 300);
    leaving.setMotion(180, 9);
    a.frames();
    EXPECT_TRUE(resting.alive());
    EXPECT_TRUE(right.alive());
    EXPECT_EQ(a.count("object306"), 1u);
}

}  // namespace
