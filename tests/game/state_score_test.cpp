// The score object and the stats reset: start values, the kinds kept inactive, the drawing alpha
// and the restart key; the stats reset's hold on life, weapon level and kill counter.
#include <gtest/gtest.h>

#include "state_support.h"

namespace {

using testing_support::realGame;
using testing_support::TestWorld;

TEST(Score, CreationGivesEveryGameVariableItsStartValue) {
    TestWorld t(realGame());
    t.start();
    // -7 is none of the start values, so a variable that creation leaves alone fails its check.
    for (const char* name : {"life", "points", "roundpoints", "playerLevel", "playerLvl", "reward"})
        *t.global(name) = -7;
    t.create("score", 512, 384);
    EXPECT_EQ(*t.global("life"), 100);
    EXPECT_EQ(*t.global("points"), 0);
    EXPECT_EQ(*t.global("roundpoints"), 0);
    EXPECT_EQ(*t.global("playerLevel"), 1);
    EXPECT_EQ(*t.global("playerLvl"), 8);
    EXPECT_EQ(*t.global("reward"), 1);
}

TEST(Score, KeepsPauseItemsAndGameOverButtonsInactive) {
    TestWorld t(realGame());
    t.start();
    t.create("score", 512, 384);
    t.frames(1);
    // Each object is created after the score has already run a frame, so the hiding must be
    // repeated and not a one-time sweep. The object is deactivated, not destroyed: exists() turns
    // false while instancesOf() still counts one.
    for (const char* kind : {"deneme3", "deneme21", "object2761", "object27611"}) {
        t.create(kind, 0, 0);
        EXPECT_TRUE(t.world.exists(t.kind(kind)));
        t.frames(1);
        EXPECT_FALSE(t.world.exists(t.kind(kind))) << kind;
        EXPECT_EQ(t.world.instancesOf(t.kind(kind)).size(), 1U) << kind;
    }
}

TEST(Score, HidesTheSpecialBulletButtonOnceNoChargeIsLeft) {
    TestWorld t(realGame());
    t.start();
    t.create("score", 512, 384);
    const auto buttonKind = t.kind("rewardedbulletsbutton");
    t.create("rewardedbulletsbutton", 320, 704);
    // Creating the score set reward to 1, so the button outlives this frame; at 0 the next one
    // hides it.
    t.frames(1);
    EXPECT_TRUE(t.world.exists(buttonKind));
    *t.global("reward") = 0;
    t.frames(1);
    EXPECT_FALSE(t.world.exists(buttonKind));
    *t.global("reward") = 2;  // a later charge does not bring it back by itself
    t.frames(1);
    EXPECT_FALSE(t.world.exists(buttonKind));
}

TEST(Score, RestoresFullDrawingOpacity) {
    TestWorld t(realGame());
    t.start();
    t.create("score", 512, 384);
    // A low alpha set outside the frame must not carry over into later drawing.
    t.world.draw().setAlpha(0.1);
    t.frames(1);
    EXPECT_EQ(t.world.draw().alpha(), 1);
}

TEST(Score, ReleasingRRestartsOnlyWhileAScoreIsActive) {
    // The frame between press and release lets the world handle them in separate steps; code 82 is
    // R.
    auto releaseR = [](TestWorld& t) {
        t.press(82);
        t.frames(1);
        t.release(82);
        t.frames(1);
    };
    TestWorld t(realGame());
    t.start();
    state_test::enter(t, "lvlselect");  // no score here
    releaseR(t);
    EXPECT_EQ(t.roomName(), "lvlselect");

    auto& score = t.create("score", 512, 384);
    t.world.deactivate(score);  // as the pause does
    releaseR(t);
    EXPECT_EQ(t.roomName(), "lvlselect");

    // Brings the same score back, so its being active is the one difference from the attempt
    // before.
    t.world.activateAll();
    releaseR(t);
    EXPECT_EQ(t.roomName(), "rmmenu");
}

TEST(StatsReset, HoldsLifeWeaponLevelAndKillCounterEveryStep) {
    TestWorld t(realGame());
    t.start();
    t.create("statsreset", 0, 0);
    *t.global("life") = 300;
    *t.global("playerLevel") = 6;
    *t.global("roundpoints") = 14;
    t.frames(1);
    // The level meant is playerLvl, not the playerLevel set above: 100 * 8 gives 800, and the 6
    // has no part in it.
    EXPECT_EQ(*t.global("life"), 800);  // 100 times the upgrade level
    EXPECT_EQ(*t.global("playerLevel"), 1);
    EXPECT_EQ(*t.global("roundpoints"), 0);
}

}  // namespace
