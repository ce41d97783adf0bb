// The ships: firing moments and range, volleys by weapon level, steering, grace, switching, wraps
// and the ship toggle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/key_codes.h"
#include "player_fixture.h"

namespace {

using player_test::Arena;

constexpr engine::KeyCode kF1 = engine::key::f1;

// The shot sound marks a firing moment even when no bullet is made, which the range test relies
// on. Callers that ask after each step also need earlier shots not to be reported again.
bool firedShot(Arena& a) {
    const auto sounds = a.sounds();
    return std::find(sounds.begin(), sounds.end(), "snd_spaceship_bullet") != sounds.end();
}

// The first shot falls in step 1 and the rest follow at a fixed distance: 23 steps for the first
// three ships, 6 for spaceshipfour and 16 for spaceshipfive. For example 1, 24, 47, with the next
// at 70, past the 50 steps run here.
TEST(PlayerShip, FiresEveryPeriodFromItsFirstStep) {
    // clang-format off
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"playerspaceship", {1, 24, 47}}, {"spaceshiptwo", {1, 24, 47}},        {"spaceshipthree", {1, 24, 47}},
        {"spaceshipfour", {1, 7, 13, 19, 25, 31, 37, 43, 49}},                  {"spaceshipfive", {1, 17, 33, 49}},
    };
    // clang-format on
    for (const auto& [kind, expected] : cases) {
        Arena a;
        a.make(kind, 100, 384);
        std::vector<int> moments;
        for (int step = 1; step <= 50; ++step) {
            a.t.frames();
            if (firedShot(a)) moments.push_back(step);
        }
        EXPECT_EQ(moments, expected) << kind;
    }
}

// Without a score object neither sound nor bullet may come, however long the ship waits. The shot
// then falls in the very step after the object is made, so waiting must not start a new period.
TEST(PlayerShip, WaitsForAScoreObjectAndFiresInTheStepOneComes) {
    Arena a(false);
    a.make("spaceshipthree", 100, 384);
    a.t.frames(5);
    EXPECT_FALSE(firedShot(a));
    EXPECT_EQ(a.count("bullet_deneme_3"), 0u);
    a.make("score", 512, 384);
    a.t.frames();
    EXPECT_TRUE(firedShot(a));
    EXPECT_EQ(a.count("bullet_deneme_3"), 1u);
}

// The limit is exclusive: 1024 gives no bullet, while 1023 and 1023.9 give one. All objects share
// y 100, so the distance is simply the difference in x.
TEST(PlayerShip, FiresOnlyWhileTheNearestScoreIsCloserThan1024) {
    // (distance of the nearest score, distance of a second one, bullets made)
    for (const auto& [nearest, other, bullets] :
         {std::tuple{1024.0, 3000.0, 0u}, std::tuple{1023.0, 3000.0, 1u}, std::tuple{1023.9, 1024.0, 1u}}) {
        Arena a(false);
        // The farther score is made first. A ship that measured to the first score instead of the
        // nearest would see 3000 in the second case and make no bullet.
        a.make("score", 100 + other, 100);
        a.make("score", 100 + nearest, 100);
        a.make("spaceshipthree", 100, 100);
        a.t.frames();
        EXPECT_TRUE(firedShot(a)) << nearest;  // the firing moment is marked either way
        EXPECT_EQ(a.count("bullet_deneme_3"), bullets) << nearest;
        a.t.frames();
        EXPECT_FALSE(firedShot(a)) << "the countdown restarts after a moment without bullets";
    }
}

// (dx, dy, direction) of every bullet of the first volley, sorted.
using Volley = std::vector<std::tuple<double, double, double>>;

// Positions are taken relative to the ship's start at (200, 384). They are read at the end of the
// step that made the bullets and are compared exactly, so a bullet that already moved in that step
// would break every table below.
Volley firstVolley(const std::string& ship, const std::string& bullet, double level) {
    Arena a;
    a.make(ship, 200, 384);
    // The level is set after the ship is made but before its first step, which is when the volley
    // is fired.
    a.global("playerLevel") = level;
    a.t.frames();
    Volley v;
    // Sorting makes the comparison independent of the order in which the ship creates its bullets.
    for (auto* b : a.all(bullet)) v.emplace_back(b->x - 200, b->y - 384, b->direction());
    std::sort(v.begin(), v.end());
    return v;
}

// Tables may list bullets in any readable order; this brings them into the order firstVolley
// returns.
Volley sorted(Volley v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Column n of `sizes` is level n, so level 3 reads index 2. The eighth entry repeats the seventh
// because the levels stop adding bullets there.
TEST(PlayerShip, VolleySizeByShipAndWeaponLevel) {
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, std::vector<std::size_t>>> cases{
        {"playerspaceship", "bullet_deneme_4", {1, 2, 4, 6, 8, 10, 12, 12}},
        {"spaceshiptwo", "bullet3", {1, 2, 4, 6, 8, 10, 12, 12}},
        {"spaceshipthree", "bullet_deneme_3", {1, 2, 3, 4, 5, 7, 9, 9}},
        {"spaceshipfour", "bullet_deneme_6", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"spaceshipfive", "bullet_deneme_1", {1, 2, 4, 6, 8, 10, 12, 12}},
    };
    // clang-format on
    for (const auto& [ship, bullet, sizes] : cases)
        for (int level = 1; level <= 8; ++level) {
            const auto v = firstVolley(ship, bullet, level);
            EXPECT_EQ(v.size(), sizes.at(static_cast<std::size_t>(level - 1))) << ship << " level " << level;
            if (level == 8) {
                // Equal sizes would not show a changed angle or offset, so the whole volleys are
                // compared.
                EXPECT_EQ(v, firstVolley(ship, bullet, 7)) << ship << ": level 8 fires level 7's row";
            }
        }
}

// These rows are written out bullet by bullet, without the `row` helper, so they also guard
// against a mistake in its mirroring. A bullet 15 degrees to the other side appears as 345, since
// directions are kept from 0 up to 360.
TEST(PlayerShip, VolleyOffsetsAndDirections) {
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, int, Volley>> cases{
        {"playerspaceship", "bullet_deneme_4", 1, {{0, 0, 0}}},
        {"playerspaceship", "bullet_deneme_4", 2, {{0, 0, 15}, {0, 0, 345}}},
        {"spaceshipfive", "bullet_deneme_1", 2, {{0, 0, 15}, {0, 0, 345}}},
        {"spaceshipfive", "bullet_deneme_1", 7,
         {{0, 0, 7.5}, {0, 0, 352.5}, {0, 0, 15}, {0, 0, 345}, {0, 0, 30}, {0, 0, 330},
          {0, 0, 45}, {0, 0, 315}, {0, 0, 60}, {0, 0, 300}, {0, 0, 70}, {0, 0, 290}}},
        {"spaceshiptwo", "bullet3", 1, {{0, 0, 0}}},
        {"spaceshiptwo", "bullet3", 3, {{0, -32, 0}, {0, -16, 0}, {0, 16, 0}, {0, 32, 0}}},
        {"spaceshipthree", "bullet_deneme_3", 2, {{0, -64, 0}, {0, 64, 0}}},
        {"spaceshipthree", "bullet_deneme_3", 5, {{0, -64, 0}, {0, 64, 0}, {-24, 8, 0}, {-24, -16, 0}, {-24, 16, 0}}},
        {"spaceshipthree", "bullet_deneme_3", 7,
         {{0, -64, 0}, {0, 64, 0}, {-24, 8, 0}, {-24, -16, 0}, {-24, 16, 0}, {-24, -24, 0}, {-24, 24, 0},
          {-24, -32, 0}, {-24, 32, 0}}},
        {"spaceshipfour", "bullet_deneme_6", 1, {{0, 10, 0}}},
        {"spaceshipfour", "bullet_deneme_6", 8, {{0, 10, 0}}},
    };
    // clang-format on
    for (const auto& [ship, bullet, level, expected] : cases)
        EXPECT_EQ(firstVolley(ship, bullet, level), sorted(expected)) << ship << " level " << level;
}

// A volley row as the tables write it: `single` shots as they stand, `pairs` for "±", which
// mirrors both the offset across the ship's line and the direction.
Volley row(Volley single, const Volley& pairs) {
    // The pair {0, 0, 15} gives directions 15 and 345, and {0, 16, 0} gives offsets 16 and -16.
    // Direction 0 is kept as 0, because 360 would not compare equal to it. An entry with both
    // offset and direction 0 would yield the same bullet twice, so a centre shot belongs in
    // `single`.
    for (const auto& [dx, dy, d] : pairs) {
        single.emplace_back(dx, dy, d);
        single.emplace_back(dx, -dy, d == 0 ? 0 : 360 - d);
    }
    return sorted(single);
}

// Four tables of seven rows serve the five ships, two of which share the fan. Level 8 has no row
// and is looked up as level 7.
TEST(PlayerShip, EveryVolleyRowOfEveryShip) {
    const Volley none;
    // The bullets all leave from the ship's own point and differ only in direction. Level 7 adds
    // its new pair inside the others, at 7.5 degrees, not at the outer edge.
    const std::vector<Volley> fan{
        row({{0, 0, 0}}, none),
        row(none, {{0, 0, 15}}),
        row(none, {{0, 0, 15}, {0, 0, 30}}),
        row(none, {{0, 0, 15}, {0, 0, 30}, {0, 0, 45}}),
        row(none, {{0, 0, 15}, {0, 0, 30}, {0, 0, 45}, {0, 0, 60}}),
        row(none, {{0, 0, 15}, {0, 0, 30}, {0, 0, 45}, {0, 0, 60}, {0, 0, 70}}),
        row(none, {{0, 0, 7.5}, {0, 0, 15}, {0, 0, 30}, {0, 0, 45}, {0, 0, 60}, {0, 0, 70}}),
    };
    // The bullets all fly straight ahead and differ only across the ship's line, 16 px apart.
    // There is none in the middle from level 2 on, and level 7 reaches 96 px to each side.
    const std::vector<Volley> rows{
        row({{0, 0, 0}}, none),
        row(none, {{0, 16, 0}}),
        row(none, {{0, 16, 0}, {0, 32, 0}}),
        row(none, {{0, 16, 0}, {0, 32, 0}, {0, 48, 0}}),
        row(none, {{0, 16, 0}, {0, 32, 0}, {0, 48, 0}, {0, 64, 0}}),
        row(none, {{0, 16, 0}, {0, 32, 0}, {0, 48, 0}, {0, 64, 0}, {0, 80, 0}}),
        row(none, {{0, 16, 0}, {0, 32, 0}, {0, 48, 0}, {0, 64, 0}, {0, 80, 0}, {0, 96, 0}}),
    };
    // Two outer shots at 64 px stay from level 2 on, and the others start 24 px further back. From
    // level 5 the shot at 8 stands alone without a mirror at -8, so the count is odd: at level 7
    // it is 1 + 4 * 2 = 9.
    const std::vector<Volley> block{
        row({{0, 0, 0}}, none),
        row(none, {{0, 64, 0}}),
        row({{-24, 0, 0}}, {{0, 64, 0}}),
        row(none, {{0, 64, 0}, {-24, 8, 0}}),
        row({{-24, 8, 0}}, {{0, 64, 0}, {-24, 16, 0}}),
        row({{-24, 8, 0}}, {{0, 64, 0}, {-24, 16, 0}, {-24, 24, 0}}),
        row({{-24, 8, 0}}, {{0, 64, 0}, {-24, 16, 0}, {-24, 24, 0}, {-24, 32, 0}}),
    };
    // Seven equal rows let the one-shot ship use the same lookup by level as the others.
    const std::vector<Volley> single(7, row({{0, 10, 0}}, none));
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, const std::vector<Volley>*>> ships{
        {"playerspaceship", "bullet_deneme_4", &fan}, {"spaceshiptwo", "bullet3", &rows},
        {"spaceshipthree", "bullet_deneme_3", &block}, {"spaceshipfour", "bullet_deneme_6", &single},
        {"spaceshipfive", "bullet_deneme_1", &fan},
    };
    // clang-format on
    for (const auto& [ship, bullet, table] : ships)
        for (int level = 1; level <= 8; ++level)
            EXPECT_EQ(firstVolley(ship, bullet, level), table->at(static_cast<std::size_t>(std::min(level, 7) - 1)))
                << ship << " level " << level;
}

// The edges 900 and 768 still count, while 901 and 769 leave the target at (0, 0). A coordinate of
// 0 also stands for "no target": a touch at (0, 400) is stored, yet the ship does not move.
TEST(PlayerShip, TouchSetsTheTargetOnlyWithinTheSteeringArea) {
    // (touch, target afterwards, whether the ship moves)
    // clang-format off
    const std::vector<std::tuple<engine::Point, engine::Point, bool>> cases{
        {{0, 400}, {0, 400}, false},   {{400, 0}, {400, 0}, false},   {{901, 400}, {0, 0}, false},
        {{400, 769}, {0, 0}, false},   {{900, 768}, {900, 768}, true}, {{450, 100}, {450, 100}, true},
    };
    // clang-format on
    for (const auto& [touch, target, moves] : cases) {
        Arena a;
        auto& ship = a.make("spaceshiptwo", 100, 384);
        // One step must both take over the touch and make the first move towards it.
        a.t.touch(touch.x, touch.y);
        a.t.frames();
        EXPECT_EQ(a.field(ship, "xx"), target.x) << touch.x << "," << touch.y;
        EXPECT_EQ(a.field(ship, "yy"), target.y) << touch.x << "," << touch.y;
        EXPECT_EQ(ship.x != 100 || ship.y != 384, moves) << touch.x << "," << touch.y;
    }
}

// The gap is measured from the right edge of the ship's box before the step. At 11 px the target
// is cleared, at 11.5 px it is kept, and in both cases the ship still moves its 9 px in that step.
TEST(PlayerShip, ClearsTheTargetWithin11PxOfItsBoxAfterOneMoreStep) {
    for (const auto& [gap, cleared] : {std::pair{11.0, true}, std::pair{11.5, false}}) {
        Arena a;
        auto& ship = a.make("spaceshiptwo", 100, 384);
        const auto box = ship.bounds();
        // Aiming at the middle of the box's height makes the gap purely horizontal. The ship's
        // position need not be at that height, which is why the distance moved is checked with
        // hypot and not by x alone.
        const engine::Point target{box.right + gap, (box.top + box.bottom) / 2};
        engine::World::setField(ship, "xx", target.x);
        engine::World::setField(ship, "yy", target.y);
        a.t.frames();
        EXPECT_NEAR(std::hypot(ship.x - 100, ship.y - 384), 9, 1e-9) << gap;
        EXPECT_EQ(a.field(ship, "xx") == 0 && a.field(ship, "yy") == 0, cleared) << gap;
        // Whether the target is really gone shows in the second step: the ship stands still or
        // flies on.
        const double x = ship.x;
        a.t.frames();
        EXPECT_EQ(ship.x == x, cleared) << gap << ": a cleared target leaves the ship standing";
    }
}

TEST(PlayerShip, ShowsItsOwnSpriteDuringTheGraceAndTheNormalOneFromStep160) {
    // clang-format off
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"playerspaceship", "spr_playerspaceship", "sp_spaceship"},
        {"spaceshiptwo", "spr_spaceshiptwo", "sp_spaceship2"},
        {"spaceshipthree", "spr_spaceshipthree", "sp_spaceship3"},
        {"spaceshipfour", "spr_spaceshipfour", "sp_spaceship4"},
        {"spaceshipfive", "spr_spaceshipfive", "sp_spaceship5"},
    };
    // clang-format on
    for (const auto& [kind, grace, normal] : cases) {
        Arena a;
        auto& ship = a.make(kind, 100, 384);
        // Step 159 is the last with the grace sprite and step 160 the first with the normal one.
        // The hit tests count on the same boundary, so changing the length of the grace affects
        // both files.
        a.t.frames(159);
        EXPECT_EQ(a.t.world.assets().spriteName(ship.sprite_index), grace) << kind;
        a.t.frames();
        EXPECT_EQ(a.t.world.assets().spriteName(ship.sprite_index), normal) << kind;
    }
}

// The old ship is deactivated but stays alive, and no object302 appears, which sets a switch apart
// from a hit. The new ship takes over the position and begins with its grace sprite.
TEST(PlayerShip, SwitchMarkerOfAnotherKindMakesThatShipAndParksTheOldOne) {
    Arena a;
    auto& two = a.make("spaceshiptwo", 300, 200);
    a.make("switchmarker4", 300, 200);
    a.t.frames();
    EXPECT_FALSE(two.active());
    EXPECT_TRUE(two.alive());
    EXPECT_EQ(a.count("object302"), 0u);
    ASSERT_EQ(a.count("spaceshipfour"), 1u);
    auto& four = *a.all("spaceshipfour").front();
    EXPECT_EQ(four.x, 300);
    EXPECT_EQ(four.y, 200);
    EXPECT_EQ(a.t.world.assets().spriteName(four.sprite_index), "spr_spaceshipfour");
    a.t.frames();
    EXPECT_EQ(a.count("bullet_deneme_6"), 1u) << "the new ship fires in its first step";
    EXPECT_EQ(a.count("spaceshipfour"), 1u) << "standing on its own marker it makes no further ship";
}

// Three steps are run so that a ship made late, or one made in each step, would show in the count.
TEST(PlayerShip, OwnSwitchMarkerMakesNothing) {
    Arena a;
    auto& two = a.make("spaceshiptwo", 300, 200);
    a.make("switchmarker2", 300, 200);
    a.t.frames(3);
    EXPECT_EQ(a.count("spaceshiptwo"), 1u);
    EXPECT_TRUE(two.active());
}

// Creation order decides which ship stays, not its number: spaceshipthree is made first here and
// so outlasts playerspaceship.
TEST(PlayerShip, TheEarliestActiveShipDeactivatesTheOtherKindsAndTheBannerObject) {
    Arena a;
    auto& three = a.make("spaceshipthree", 100, 100);
    auto& one = a.make("playerspaceship", 100, 500);
    auto& banner = a.make("object291", 0, 0);
    a.t.frames();
    EXPECT_TRUE(three.active());
    EXPECT_FALSE(one.active());
    EXPECT_FALSE(banner.active());
}

// The ship moves its 9 px first and is wrapped afterwards. From y -60 towards the room it reaches
// -51 and comes back at 717. Moving away it reaches -69 and comes back at 739, the extra 40 px
// included.
TEST(PlayerShip, WrapsAtTheRoomEdges) {
    // (start, target, position after one step)
    // clang-format off
    const std::vector<std::tuple<engine::Point, engine::Point, engine::Point>> cases{
        {{400, -60}, {400, 700}, {400, -51 + 768}},
        {{400, 800}, {400, 100}, {400, 791 - 768}},
        {{-100, 384}, {800, 384}, {-91 + 1024, 384}},
        // Moving away from the room (a target set past its edge): the vertical wrap by the room
        // height plus the ship's 40 px comes first.
        {{400, -60}, {400, -500}, {400, -69 + 768 + 40}},
        {{400, 800}, {400, 1500}, {400, 809 - 768 - 40}},
    };
    // clang-format on
    for (const auto& [start, target, after] : cases) {
        Arena a;
        auto& ship = a.make("spaceshipfive", start.x, start.y);
        // The target is written straight into the fields because a touch could not set one outside
        // the steering area, such as y -500.
        engine::World::setField(ship, "xx", target.x);
        engine::World::setField(ship, "yy", target.y);
        a.t.frames();
        EXPECT_NEAR(ship.x, after.x, 1e-9) << start.x << "," << start.y;
        EXPECT_NEAR(ship.y, after.y, 1e-9) << start.x << "," << start.y;
    }
}

// Ship one leaves for room18 at any life of 0 or below, while the others tested do so only at
// exactly 0. At -5 spaceshiptwo therefore plays on.
TEST(PlayerShip, GoesToTheGameOverRoomAtCreationByItsOwnLifeTest) {
    // (ship, life, game-over room asked for)
    // clang-format off
    const std::vector<std::tuple<std::string, double, bool>> cases{
        {"playerspaceship", -5, true}, {"spaceshiptwo", -5, false}, {"spaceshiptwo", 0, true},
        {"spaceshipfive", 0, true},    {"playerspaceship", 1, false},
    };
    // clang-format on
    for (const auto& [kind, life, gameOver] : cases) {
        Arena a;
        // Life has to be set before the ship is made, since the test runs at its creation.
        a.global("life") = life;
        a.make(kind, 100, 384);
        a.t.frames();
        EXPECT_EQ(a.t.roomName() == "room18", gameOver) << kind << " at life " << life;
    }
}

// A room with the toggle, one ship and the objects the toggle switches. The pointers lead into the
// world owned by `a`, so they are good only as long as this struct lives.
struct ToggleRoom {
    explicit ToggleRoom(const std::string& ship) {
        // The toggle is made before the ship and so steps before it. The outcome for ships two to
        // five depends on this order.
        toggle = &a.make("activate", 0, 0);
        flown = &a.make(ship, 100, 384);
        left = &a.make("left", 0, 0);
        right = &a.make("right", 0, 0);
        spare = &a.make("playerspaceship1", 0, 0);
        deactivate = &a.make("deactivate", 0, 0);
        // These two start inactive so that a test can see whether the toggle brings them back.
        a.t.world.deactivate(a.t.kind("playerspaceship1"));
        a.t.world.deactivate(a.t.kind("deactivate"));
    }
    Arena a;
    engine::Instance* toggle;
    engine::Instance* flown;
    engine::Instance* left;
    engine::Instance* right;
    engine::Instance* spare;
    engine::Instance* deactivate;
};

// Press and release arrive before the same step. For ship one the whole exchange is done after it:
// four objects go out of play, and both the spare ship and the `deactivate` object come in.
TEST(PlayerShip, F1ReleaseTakesShipOneOutOfPlay) {
    ToggleRoom r("playerspaceship");
    r.a.t.press(kF1);
    r.a.t.release(kF1);
    r.a.t.frames();
    EXPECT_FALSE(r.flown->active());
    EXPECT_FALSE(r.toggle->active());
    EXPECT_FALSE(r.left->active());
    EXPECT_FALSE(r.right->active());
    EXPECT_TRUE(r.spare->active());
    EXPECT_TRUE(r.deactivate->active());
}

// Unlike with ship one, `deactivate` stays inactive here while the spare ship still comes in. The
// press gets a step of its own to show that only the release counts.
TEST(PlayerShip, F1ReleaseTakesAnyOtherShipOutOfPlayThroughItsStep) {
    ToggleRoom r("spaceshiptwo");
    r.a.t.press(kF1);
    r.a.t.frames();
    EXPECT_TRUE(r.flown->active()) << "a press alone does nothing";
    EXPECT_TRUE(r.toggle->active());
    r.a.t.release(kF1);
    r.a.t.frames();
    EXPECT_FALSE(r.flown->active());
    EXPECT_FALSE(r.toggle->active());
    EXPECT_FALSE(r.left->active()) << "the toggle stepped before the ship";
    EXPECT_TRUE(r.spare->active());
    EXPECT_FALSE(r.deactivate->active());
}

TEST(PlayerTouchKeys, TheToggleAndTheSpecialButtonAddTheirKeyOnceAtTaps) {
    // clang-format off
    const std::vector<std::tuple<std::string, engine::Rect, engine::KeyCode>> cases{
        {"activate", {896, 0, 128, 160}, kF1},
        {"rewardedbulletsbutton", {320, 704, 98, 54}, 32},
    };
    // clang-format on
    for (const auto& [kind, rect, code] : cases) {
        Arena a;
        a.make(kind, 0, 0);
        // The point (500, 500) lies outside both rectangles, so the key is added by a tap anywhere
        // and not by hitting the button. Three taps must still leave a single entry.
        for (int i = 0; i < 3; ++i) a.tap(500, 500);
        ASSERT_EQ(a.t.world.touchKeys().size(), 1u) << kind;
        EXPECT_EQ(a.t.world.touchKeys().entries().front().code, code) << kind;
        EXPECT_EQ(a.t.world.touchKeys().entries().front().rect, rect) << kind;
    }
}

}  // namespace
