// The player bullets' hit pass: damage per kind and bullet kind, several kinds in one step, the
// turned tests, the kinds it passes, flight and removal, and ship four's invisible bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "player_fixture.h"

namespace {

using player_test::Arena;

// Places player bullets and fixture hostiles in a fresh arena for each case, runs one to three
// frames, then reads back hit points, positions, counts or draw commands. The damage test crosses
// the two lists below, 8 bullet kinds with 29 target kinds, and expectedDamage gives the loss that
// each pair must show. Fixture hostiles start at 100 in both hit-point fields and do not react to
// a loss, so a test can still read them after the frame. The remaining tests look at turned
// shapes, flight, removal and drawing.
const std::vector<std::string> kBulletKinds{"bullet_deneme_3", "bullet_deneme_4", "bullet3", "bullet_deneme_1",
                                            "bullet_deneme_6", "bullet_deneme_2", "bullet",  "rewardedadsrewardbullet"};

// Every kind the pass tests, with the field it lowers.
const std::vector<std::pair<std::string, const char*>> kHitKinds{
    {"enemy6stable", "hp"},    {"enemy7_rightslow", "hp"}, {"enemy7_leftslow", "hp"}, {"enemy6", "hp"},
    {"enemy7_right", "hp"},    {"enemy7_left", "hp"},      {"enemy1", "hp"},          {"enemy31", "hp"},
    {"enemy3_21", "hp"},       {"enemy4_21", "hp"},        {"turret1", "hp"},         {"turret21", "hp"},
    {"boss1_4", "hp1"},        {"boss1_gun1", "hp"},       {"enemy", "hp"},           {"enemy2", "hp"},
    {"enemy3", "hp"},          {"boss3_gun1", "hp"},       {"boss5_cinematic", "hp"}, {"boss3_cinematic", "hp"},
    {"boss2_gun2", "hp"},      {"boss3_gun2", "hp"},       {"boss2_cinematic", "hp"}, {"turret", "hp"},
    {"boss2_gun1", "hp"},      {"turret2", "hp"},          {"enemy4_2", "hp"},        {"enemy3_2", "hp"},
    {"boss4_cinematic", "hp"},
};

// These six kinds lose 1.5 instead of 1 to a bullet other than bullet_deneme_6. A name here that
// differs from its spelling in kHitKinds would simply be expected to lose 1.
const std::set<std::string> kChargersAndFliers{"enemy6stable", "enemy7_rightslow", "enemy7_leftslow",
                                               "enemy6",       "enemy7_right",     "enemy7_left"};

// The flat 2 of bullet_deneme_6 is settled first because it ignores the target's group. That
// bullet takes 2 * 2 = 4 from boss2_cinematic and 2 from enemy6, while bullet3 takes 1 * 2 = 2 and
// 1.5 from them.
double expectedDamage(const std::string& bullet, const std::string& target) {
    const double times = target == "boss2_cinematic" ? 2 : 1;  // tested twice in every pass
    if (bullet == "bullet_deneme_6") return 2 * times;
    return (kChargersAndFliers.count(target) ? 1.5 : 1) * times;
}

TEST(PlayerBullet, TakesTheTableDamageFromEveryKindItTests) {
    for (const auto& bullet : kBulletKinds)
        for (const auto& [kind, field] : kHitKinds) {
            Arena a;
            auto& target = a.make(kind, 500, 400);
            a.make(bullet, 500, 400);
            a.t.frames();
            EXPECT_DOUBLE_EQ(100 - a.field(target, field), expectedDamage(bullet, kind)) << bullet << " on " << kind;
            if (kind == "boss1_4") {
                EXPECT_EQ(a.field(target, "hp"), 100) << bullet << ": boss1_4 keeps hp";
            }
            EXPECT_EQ(a.count(bullet), 0u) << bullet << " on " << kind;
        }
}

TEST(PlayerBullet, HurtsOneInstanceOfEveryKindItOverlapsInOneStep) {
    Arena a;
    auto& enemy = a.make("enemy", 500, 400);
    auto& secondEnemy = a.make("enemy", 500, 400);
    auto& turret = a.make("turret", 500, 400);
    // A single bullet covers all three hostiles at once. It is used up only after its other kinds
    // have been tested too, so the turret also loses 1.
    a.make("bullet_deneme_3", 500, 400);
    a.t.frames();
    EXPECT_EQ(a.field(enemy, "hp"), 99);
    EXPECT_EQ(a.field(secondEnemy, "hp"), 100) << "only the first enemy found is hit";
    EXPECT_EQ(a.field(turret, "hp"), 99);
    EXPECT_EQ(a.count("bullet_deneme_3"), 0u);
}

TEST(PlayerBullet, PassesTheKindsOutsideItsList) {
    for (const auto& kind : player_test::kPassedKinds) {
        Arena a;
        auto& other = a.make(kind, 500, 400);
        a.make("bullet_deneme_3", 500, 400);
        a.t.frames();
        EXPECT_EQ(a.field(other, "hp"), 100) << kind;
        EXPECT_EQ(a.count("bullet_deneme_3"), 1u) << kind << ": the bullet flies on";
    }
}

TEST(PlayerBullet, TurnedTestsReachAboveTheBulletsLine) {
    // A small target up and to the right of a bullet flying right lies only under the bullet's
    // shape turned by 45 degrees (or by 135 degrees the other way).
    const std::vector<std::pair<std::string, std::set<std::string>>> cases{
        {"bullet_deneme_3", {"enemy"}},
        {"bullet_deneme_6", {"enemy"}},
        {"bullet_deneme_2", {"enemy3"}},
        {"bullet", {}},
    };
    for (const auto& [bullet, hitKinds] : cases) {
        Arena a;
        std::vector<engine::Instance*> targets;
        for (const char* kind : {"enemy", "enemy2", "enemy3"}) {
            auto& t = a.make(kind, 106, 91);
            // The 4 x 4 dot covers only x 104 to 107 and y 89 to 92. The default 16 x 16 block
            // would reach down to y 98, almost to the bullet's own line at 100.
            t.sprite_index = a.t.world.assets().sprite("fixture_dot");
            targets.push_back(&t);
        }
        a.make(bullet, 100, 100);
        a.t.frames();
        std::set<std::string> hit;
        for (auto* t : targets)
            if (a.field(*t, "hp") < 100) hit.emplace(a.t.world.kinds().name(t->kind()));
        // All three targets share one point, so the set tells which kinds a bullet tests with its
        // turned shape. Comparing whole sets also catches a hit too many: enemy2 must stay at 100
        // for all four bullets.
        EXPECT_EQ(hit, hitKinds) << bullet;
    }
}

TEST(PlayerBullet, FliesRightAt9WhenGivenNoDirection) {
    for (const char* bullet : {"bullet", "bullet_deneme_3"}) {
        Arena a;
        auto& b = a.make(bullet, 100, 200);
        a.t.frames(2);
        EXPECT_DOUBLE_EQ(b.x, 118) << bullet;
        EXPECT_DOUBLE_EQ(b.y, 200) << bullet;
    }
}

TEST(PlayerBullet, IsGoneOnceWhollyOutsideTheRoomExceptTheBurstBullet) {
    for (const auto& bullet : kBulletKinds) {
        Arena a;
        a.make(bullet, 1030, 400);
        // A bullet flying right at 9 px per step gets from 1030 to 1057 in three frames.
        a.t.frames(3);
        EXPECT_EQ(a.count(bullet), bullet == "rewardedadsrewardbullet" ? 1u : 0u) << bullet;
    }
}

TEST(PlayerBullet, IsDrawnTurnedToItsDirection) {
    Arena a;
    auto& b = a.make("bullet_deneme_3", 300, 300);
    b.setDirection(15);
    a.t.frames();
    const auto sprite = a.t.world.assets().sprite("spr_bullet_deneme_3");
    const auto& commands = a.t.world.draw().commands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [&](const engine::DrawCommand& c) { return c.sprite == sprite; });
    ASSERT_NE(it, commands.end());
    EXPECT_DOUBLE_EQ(it->angle, 15);
    // One step of 9 px at 15 degrees is 9 * cos 15 = 8.69 to the right and 9 * sin 15 = 2.33 up,
    // which is subtracted because y grows downward.
    EXPECT_NEAR(b.x, 300 + 8.69, 0.01);
    EXPECT_NEAR(b.y, 300 - 2.33, 0.01);
}

TEST(PlayerBullet, ShipFoursBulletDrawsNothingAndLeavesTheAlphaAt01) {
    Arena a(false);
    a.make("bullet_deneme_6", 300, 300);
    a.t.frames();
    const auto sprite = a.t.world.assets().sprite("spr_bullet_deneme_6");
    for (const auto& c : a.t.world.draw().commands()) EXPECT_NE(c.sprite, sprite);
    // The value is read after the frame has been drawn, so it is what a later drawing inherits
    // unless it sets its own alpha.
    EXPECT_DOUBLE_EQ(a.t.world.draw().alpha(), 0.1);
}

}  // namespace
