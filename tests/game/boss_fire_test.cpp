// The boss guns' switch and death, the fire scripts (range, one shot at a time, re-aim, sound) and
// the boss bullets (their steps, removal, the hazard's wear and the burst).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "enemies_fixture.h"
#include "game/bosses/fire_scripts.h"
#include "game/bosses/guns.h"

namespace {

using enemies_test::Arena;
using game::FireScript;
using game::GunScript;

// Checks the boss guns and their bullets through counts, fields and the names of sounds played.
// Some tests run frames and let a gun act through its own steps and schedule; others call
// runFireScript directly, and where frames follow they first stop the gun's timeline so that only
// those calls fire. The arena's sound list is taken beforehand where earlier sounds would spoil a
// count. A gun or bullet that may be gone is looked up through its InstanceRef, because the plain
// reference is not valid after it is freed.
int played(const std::vector<std::string>& sounds, const char* name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

TEST(BossGuns, TheSwitchMatchesStringsExactly) {
    struct Case {
        const char* state;
        // One expected script per gun, in the order boss1_gun1, boss2_gun1, boss2_gun2,
        // boss3_gun1, boss3_gun2. An empty value means the gun does nothing in that state.
        std::optional<GunScript> gun1, gun21, gun22, gun31, gun32;
    };
    const auto none = std::optional<GunScript>{};
    const auto fire = GunScript::fire;
    // A trailing space or a capital letter is enough to miss. The guns also differ on shared
    // states: on 'move up' boss2_gun1 and boss3_gun1 run b2MoveUp while the others run moveUp, and
    // only boss1_gun1 and boss3_gun2 know 'fire2'.
    const Case cases[] = {
        {"angle left", GunScript::angleLeft, GunScript::angleLeft, GunScript::angleLeft, GunScript::angleLeft,
         GunScript::angleLeft},
        {"angle left ", none, none, none, none, none},
        {"Angle left", none, none, none, none, none},
        {"b1g1fire", fire, none, none, none, none},
        {"b2g1fire", none, fire, none, none, none},
        {"b2g2fire", none, none, fire, none, none},
        {"b3g1fire", none, none, none, fire, fire},
        {"fire2", GunScript::fire2, none, none, none, GunScript::fire2},
        {"move up", GunScript::moveUp, GunScript::b2MoveUp, GunScript::moveUp, GunScript::b2MoveUp, GunScript::moveUp},
        {"move left3", GunScript::moveLeft3, GunScript::moveLeft3, GunScript::moveLeft3, GunScript::moveLeft3,
         GunScript::moveLeft3},
        {"angle right", GunScript::angleRight, GunScript::angleRight, GunScript::angleRight, GunScript::angleRight,
         GunScript::angleRight},
        {"move fire2", none, none, none, none, none},
    };
    for (const auto& c : cases) {
        // This order must stay the same as that of `kinds` below, since one index serves both.
        const std::optional<GunScript> expected[] = {c.gun1, c.gun21, c.gun22, c.gun31, c.gun32};
        const char* kinds[] = {"boss1_gun1", "boss2_gun1", "boss2_gun2", "boss3_gun1", "boss3_gun2"};
        for (int g = 0; g < 5; ++g) {
            const auto* gun = game::gunSwitch(kinds[g]);
            // The pointer is dereferenced on the next line, so an unknown kind has to stop the
            // test here.
            ASSERT_NE(gun, nullptr);
            EXPECT_EQ(game::gunScript(*gun, c.state), expected[g]) << kinds[g] << " on '" << c.state << "'";
        }
    }
    // boss3_gun1 runs b3g2fire_state and boss3_gun2 b3g1fire_state.
    EXPECT_EQ(game::gunSwitch("boss3_gun1")->fireScript, FireScript::b3g2);
    EXPECT_EQ(game::gunSwitch("boss3_gun2")->fireScript, FireScript::b3g1);
}

TEST(BossGuns, CreationAndDeathPayNothingAndAGunDestroyedInAFireStepStillFires) {
    Arena a;
    // The pause control lets the last gun fire: from 500, 500 it is about 658 away, within the
    // reach of 1300.
    a.make("deneme11", 928, 0);
    // Values other than 0 let both an addition and a reset show up at the end.
    a.global(game::Global::points) = 40;
    a.global(game::Global::roundpoints) = 2;
    const std::pair<const char*, double> hps[] = {
        {"boss1_gun1", 25}, {"boss2_gun1", 28}, {"boss2_gun2", 29}, {"boss3_gun1", 27}, {"boss3_gun2", 27}};
    for (const auto& [kind, hp] : hps) {
        auto& gun = a.make(kind, 500, 500);
        EXPECT_EQ(a.field(gun, "hp"), hp) << kind;
        EXPECT_EQ(a.text(gun, "state"), "angle left") << kind;
        a.world().destroy(gun);
    }
    // Throws away the sounds so far, so that the counts below belong to the last gun alone.
    a.sounds();

    // boss2_gun2's first step plays moment 0, its fire state; at -1 hit points it dies in it.
    auto& gun = a.make("boss2_gun2", 500, 500);
    const engine::InstanceRef gunRef = gun.ref();  // the gun is freed at the end of the frame it dies in
    // Set before the first step, so that dying and firing fall into the same frame.
    a.set(gun, "hp", -1);
    a.frames();
    EXPECT_EQ(a.world().resolve(gunRef), nullptr);
    // The shot exists although its gun is gone: the death did not cut the fire step short.
    EXPECT_EQ(a.count("boss2_gun2_bullet1"), 1u);
    const auto sounds = a.sounds();
    EXPECT_EQ(played(sounds, "snd_boss_explode"), 1);
    EXPECT_EQ(played(sounds, "snd_boss_bullet"), 1);
    // Covers the five guns destroyed in the loop as well as the one that died in its step.
    EXPECT_EQ(a.global(game::Global::points), 40);
    EXPECT_EQ(a.global(game::Global::roundpoints), 2);
    EXPECT_EQ(a.drops(), 0u);
}

TEST(BossGuns, TwoHitsOnOneHitPointDestroyTheGunOnce) {
    Arena a;
    auto& gun = a.make("boss3_gun1", 500, 500);
    const engine::InstanceRef gunRef = gun.ref();
    // One hit would do; two in a frame take it to -1, past the point where a test for exactly 0
    // would notice.
    a.set(gun, "hp", 1);
    a.frames();  // the gun steps before the bullets made after it
    a.make("bullet_deneme_3", 500, 500);
    a.make("bullet_deneme_3", 500, 500);
    a.frames();
    EXPECT_EQ(a.field(gun, "hp"), -1);
    // The gun's step came before the hits, so it is still there at the end of this frame.
    EXPECT_TRUE(gun.alive());
    a.sounds();
    // The gun dies in the first of these frames; the second gives a repeated explosion the chance
    // to be heard.
    a.frames(2);
    EXPECT_EQ(a.world().resolve(gunRef), nullptr);
    EXPECT_EQ(played(a.sounds(), "snd_boss_explode"), 1);
}

// A gun of the script's kind at `distance` below the pause control, run once.
struct Shot {
    // Bullets of the asked kind present after the call.
    std::size_t made;
    // How often the boss shot sound played, which is judged apart from the bullets because it can
    // play without one.
    int sounds;
};

// The gun shares its x with the pause control, so their distance is exactly `distance`. The gun is
// a boss2_gun1 whichever script is run, and no frame passes after the call, so nothing has moved
// when the bullets are counted.
Shot fireOnce(FireScript script, const char* bullet, double distance, bool pauseControl, bool ship) {
    Arena a;
    if (pauseControl) a.make("deneme11", 928, 0);
    if (ship) a.make("playerspaceship", 100, 700);
    auto& gun = a.make("boss2_gun1", 928, distance);
    game::runFireScript(script, gun);
    return {a.count(bullet), played(a.sounds(), "snd_boss_bullet")};
}

TEST(BossFire, RangeIsStrictlyLessThanTheScriptsReachFromTheNearestPauseControl) {
    struct Case {
        FireScript script;
        const char* bullet;
        // The first distance at which the script no longer fires: at 1000 boss one's spread makes
        // nothing, at 999 it makes four.
        double range;
        std::size_t shots;
    };
    // clang-format off
    const Case cases[] = {
        {FireScript::b1g1, "boss1_bullet1", 1000, 4},
        {FireScript::b2g1, "boss2_gun1_bullet1", 1300, 1},
        {FireScript::b2g2, "boss2_gun2_bullet1", 1300, 1},
        {FireScript::b3g1, "boss3_gun2_bullet1", 1300, 1},
        {FireScript::b3g2, "boss3_gun1_bullet1", 1300, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bullet);
        const Shot at = fireOnce(c.script, c.bullet, c.range, true, true);
        EXPECT_EQ(at.made, 0u) << "exactly at the range";
        // Being out of range holds back the bullet but not the sound.
        EXPECT_EQ(at.sounds, 1);
        const Shot inside = fireOnce(c.script, c.bullet, c.range - 1, true, true);
        EXPECT_EQ(inside.made, c.shots) << "1 px inside";
        EXPECT_EQ(inside.sounds, 1);
        // At 10 the gun would be well in range, so the missing pause control alone explains the
        // missing shot.
        const Shot noControl = fireOnce(c.script, c.bullet, 10, false, true);
        EXPECT_EQ(noControl.made, 0u) << "no pause control";
        EXPECT_EQ(noControl.sounds, 1);
        // Without a ship only boss one's spread holds back, sound included.
        const Shot noShip = fireOnce(c.script, c.bullet, 10, true, false);
        // Only b1g1 depends on the ship, so its expected values differ from the other four.
        const bool spread = c.script == FireScript::b1g1;
        EXPECT_EQ(noShip.made, spread ? 0u : c.shots);
        EXPECT_EQ(noShip.sounds, spread ? 0 : 1);
    }
}

TEST(BossFire, TheNearestPauseControlDecides) {
    Arena a;
    a.make("deneme11", 928, 0);
    // Listed second, so that a script looking only at the first control would find 1400, beyond
    // its reach of 1300, and not fire.
    a.make("deneme11", 928, 2000);
    auto& gun = a.make("boss2_gun2", 928, 1400);  // 600 from the far control, 1400 from the first
    game::runFireScript(FireScript::b2g2, gun);
    EXPECT_EQ(a.count("boss2_gun2_bullet1"), 1u);
}

TEST(BossFire, SingleShotsKeepOneInFlightAndEveryCallReaimsAll) {
    Arena a;
    a.make("deneme11", 928, 0);
    auto& gun = a.make("boss2_gun1", 900, 300);
    gun.stopTimeline();  // only the calls below fire
    game::runFireScript(FireScript::b2g1, gun);
    a.frames(5);
    // Five frames later the first shot is still flying, so this call must not make another.
    game::runFireScript(FireScript::b2g1, gun);
    ASSERT_EQ(a.count("boss2_gun1_bullet1"), 1u) << "a new one only while none exists";
    auto* shot = a.world().first(a.test->kind("boss2_gun1_bullet1"));
    EXPECT_EQ(shot->direction(), 180);
    EXPECT_EQ(shot->speed(), 7);
    // The way to the left edge takes about 129 steps; the rest lets the shot get fully outside and
    // be removed.
    a.frames(140);  // 900 px at 7 a step: gone on the left
    EXPECT_EQ(a.count("boss2_gun1_bullet1"), 0u);
    game::runFireScript(FireScript::b2g1, gun);
    EXPECT_EQ(a.count("boss2_gun1_bullet1"), 1u) << "the first call after the removal makes the next";

    // No frame runs between these calls, so the first shots cannot have left before the last is
    // made.
    for (int i = 0; i < 3; ++i) game::runFireScript(FireScript::b2g2, gun);
    EXPECT_EQ(a.count("boss2_gun2_bullet1"), 3u) << "the second gun adds one on every call";
    for (auto* b : a.world().instancesOf(a.test->kind("boss2_gun2_bullet1"))) {
        EXPECT_EQ(b->direction(), 150);
        EXPECT_EQ(b->image_angle, 150);
        EXPECT_EQ(b->speed(), 7);
    }
}

// Two calls in range: the scripts that keep one shot in flight make one, the second gun two.
TEST(BossFire, EachSingleShotScriptKeepsItsRuleOnASecondCall) {
    struct Case {
        FireScript script;
        const char* bullet;
        std::size_t afterTwoCalls;
    };
    // clang-format off
    const Case cases[] = {
        {FireScript::b2g1, "boss2_gun1_bullet1", 1},
        {FireScript::b2g2, "boss2_gun2_bullet1", 2},
        {FireScript::b3g1, "boss3_gun2_bullet1", 1},
        {FireScript::b3g2, "boss3_gun1_bullet1", 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bullet);
        Arena a;
        a.make("deneme11", 928, 0);
        // About 335 from the pause control, within the reach of all four scripts.
        auto& gun = a.make("boss3_gun1", 780, 300);
        gun.stopTimeline();
        game::runFireScript(c.script, gun);
        game::runFireScript(c.script, gun);
        EXPECT_EQ(a.count(c.bullet), c.afterTwoCalls);
        // The sound plays on both calls, also when the second makes no bullet.
        EXPECT_EQ(played(a.sounds(), "snd_boss_bullet"), 2);
    }
}

TEST(BossFire, BossOnesSpreadFansFourShotsOverTwentyFiveAnglesAndTheBurstSpeedsThemUp) {
    Arena a;
    a.make("deneme11", 928, 0);
    // The spread makes nothing without a ship.
    a.make("playerspaceship", 100, 700);
    auto& gun = a.make("boss1_gun1", 780, 384);
    gun.stopTimeline();  // only the calls below fire
    std::set<double> angles;
    for (int call = 0; call < 60; ++call) game::runFireScript(FireScript::b1g1, gun);
    const auto kind = a.test->kind("boss1_bullet1");
    // Sixty calls of four shots each. No frame has run, so they are all still there.
    ASSERT_EQ(a.count("boss1_bullet1"), 240u);
    for (auto* b : a.world().instancesOf(kind)) {
        const double angle = a.field(*b, "angle");
        angles.insert(angle);
        EXPECT_EQ(b->direction(), angle);
        EXPECT_EQ(b->speed(), 6);
    }
    std::set<double> all;
    // From 120 to 240 in steps of 5 makes 25 values, and such steps are exact in a double, so the
    // sets can be compared directly.
    for (double d = 120; d <= 240; d += 5) all.insert(d);
    EXPECT_EQ(angles, all) << "240 picks reach every one of the 25 angles and no other";

    // A burst re-aims every boss-one shot at 7 and leaves its course; the next spread sets 6 again.
    a.make("enemy21", 400, 600);
    auto& shot = a.make("boss2_gun2_bullet1", 400 - 50, 600);
    shot.setMotion(0, 10);  // into the hazard during this frame's motion
    a.frames();
    // The burst adds seven to the 240, and the frame removes none.
    ASSERT_EQ(a.count("boss1_bullet1"), 247u);
    for (auto* b : a.world().instancesOf(kind)) {
        EXPECT_EQ(b->speed(), 7);
        EXPECT_EQ(b->direction(), a.field(*b, "angle"));
    }
    // This resets the speed of every shot of the kind, including the seven from the burst, not
    // just the four it makes.
    game::runFireScript(FireScript::b1g1, gun);
    for (auto* b : a.world().instancesOf(kind)) EXPECT_EQ(b->speed(), 6);
}

TEST(BossBullets, TheSecondGunsShotBurstsOnTheHazardThenWearsItDownAndIsGone) {
    Arena a;
    auto& hazard = a.make("enemy21", 400, 300);
    // A second hazard on the same spot, to show that the burst happens for each one touched while
    // the wear falls on one.
    auto& other = a.make("enemy21", 400, 300);
    auto& shot = a.make("boss2_gun2_bullet1", 400 - 50, 300);
    shot.setMotion(0, 10);  // touches both after this frame's motion
    a.frames();
    const auto burst = a.world().instancesOf(a.test->kind("boss1_bullet1"));
    ASSERT_EQ(burst.size(), 14u) << "seven per hazard it touches, in that step";
    std::multiset<double> angles;
    for (auto* b : burst) {
        angles.insert(a.field(*b, "angle"));
        // The burst starts at the hazard's x, not at that of the shot, which is still left of it.
        EXPECT_EQ(b->x, 400);
        EXPECT_EQ(b->speed(), 7);
    }
    // Seven angles from 190 to 250 in steps of 10, each twice; a plain set would hide the second
    // burst.
    EXPECT_EQ(angles, (std::multiset<double>{190, 190, 200, 200, 210, 210, 220, 220, 230, 230, 240, 240, 250, 250}));
    // The shot outlives the frame in which it bursts and is used up in the next one.
    EXPECT_TRUE(shot.alive());
    const engine::InstanceRef shotRef = shot.ref();
    a.frames();
    EXPECT_EQ(a.world().resolve(shotRef), nullptr);
    // Each hazard starts with 500. The sum is checked because it is left open which of the two is
    // worn.
    EXPECT_EQ(a.field(hazard, "hp") + a.field(other, "hp"), 999) << "one of the two loses one hit point";

    // A hazard showing another picture does not burst; it is still worn down.
    auto& plain = a.make("enemy21", 700, 300);
    // Only the picture is changed; the kind remains enemy21, so a burst that depended on the kind
    // alone would still happen.
    plain.sprite_index = a.world().assets().sprite("spr_boss1_gun1");
    auto& second = a.make("boss2_gun2_bullet1", 700 - 60, 300);
    second.setMotion(0, 15);
    a.frames(2);
    // The fourteen from the first burst are still in flight, so an unchanged count means no new
    // ones.
    EXPECT_EQ(a.count("boss1_bullet1"), 14u);
    EXPECT_EQ(a.field(plain, "hp"), 499);
}

TEST(BossBullets, StepsAndRemovalByKind) {
    struct Case {
        const char* kind;
        // Whether the bullet's own step turns its picture to its direction.
        bool turns;
        bool removedOutside;
    };
    // clang-format off
    const Case cases[] = {
        {"boss1_bullet1", true, false},       {"boss2_gun1_bullet1", false, true},
        {"boss2_gun2_bullet1", true, false},  {"boss3_gun1_bullet1", false, true},
        {"boss3_gun2_bullet1", false, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Arena a;
        auto& b = a.make(c.kind, 100, 100);
        const engine::InstanceRef ref = b.ref();
        // At this angle the bullet goes about 18.8 left per frame, so from x 100 it is far outside
        // after the 21 frames run in all.
        b.setMotion(200, 20);
        // Cleared after the motion is set, so that a 200 found later can only come from the frame.
        b.image_angle = 0;
        a.frames();
        EXPECT_EQ(b.image_angle, c.turns ? 200 : 0);
        a.frames(20);
        // From here on the bullet may have been freed, so it is asked for through the ref and `b`
        // is no longer used.
        EXPECT_EQ(a.world().resolve(ref) != nullptr, !c.removedOutside);
    }
}

}  // namespace
