// The level unlock: which levels' buttons show for a given "lvlpoints", at every threshold and
// just below it, with both variants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/state/powers.h"
#include "state_support.h"

namespace {

using state_test::holder;
using testing_support::realGame;
using testing_support::TestWorld;

std::string button(int level) { return "menu12" + std::string(static_cast<std::size_t>(level), '1'); }
std::string placeholder(int level) { return "object694" + std::string(static_cast<std::size_t>(level - 2), '1'); }

// Enters the level-select room with the given progress and runs its first step.
void showLevelSelect(TestWorld& t, double lvlpoints) {
    t.start();
    holder(t.world).setLvlpoints(lvlpoints);
    state_test::enter(t, "lvlselect");
    t.frames(1);
}

// The highest open level: 1 plus every level whose threshold the value reaches.
int highestOpen(TestWorld& t) {
    int highest = 1;
    for (int level = 2; level <= 25; ++level) {
        const auto buttons = t.world.count(t.kind(button(level)));
        const bool placeholderShown = t.world.exists(t.kind(placeholder(level)));
        EXPECT_LE(buttons, 1U) << "level " << level;
        EXPECT_NE(buttons == 1, placeholderShown) << "level " << level;
        if (buttons == 1) {
            EXPECT_EQ(highest, level - 1) << "open levels must form an unbroken run";
            highest = level;
        }
    }
    return highest;
}

TEST(LevelUnlock, OpensEachLevelAtItsThresholdAndNotJustBelow) {
    for (int k = 0; k < 24; ++k) {
        const double threshold = game::kPowersOfTen[static_cast<std::size_t>(k)];
        for (const double value : {threshold, std::nextafter(threshold, 0.0)}) {
            SCOPED_TRACE(value);
            TestWorld t(realGame());
            showLevelSelect(t, value);
            EXPECT_EQ(highestOpen(t), value == threshold ? k + 2 : k + 1);
        }
    }
}

TEST(LevelUnlock, SumsOfFinishesOpenByThresholdNotByDigit) {
    const struct {
        double lvlpoints;
        int highest;
    } cases[] = {{0, 1}, {10, 3}, {101, 4}, {111, 4}, {999, 4}, {1.1111111111111111e24, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lvlpoints);
        TestWorld t(realGame());
        showLevelSelect(t, c.lvlpoints);
        EXPECT_EQ(highestOpen(t), c.highest);
        // The level-1 and extra-set buttons always stand.
        EXPECT_EQ(t.world.count(t.kind(button(1))), 1U);
        EXPECT_EQ(t.world.count(t.kind(button(26))), 1U);
    }
}

TEST(LevelUnlock, ReadsTheValueOnceWhenMade) {
    TestWorld t(realGame());
    showLevelSelect(t, 1);
    holder(t.world).setLvlpoints(1e23);
    t.frames(3);
    EXPECT_EQ(highestOpen(t), 2);
}

TEST(LevelUnlock, TheActivatingVariantSwitchesPlacedButtons) {
    for (const double lvlpoints : {0.0, 100.0}) {
        SCOPED_TRACE(lvlpoints);
        TestWorld t(realGame());
        t.start();
        holder(t.world).setLvlpoints(lvlpoints);
        for (int level = 2; level <= 25; ++level) {
            t.create(button(level), 0, 0);
            t.create(placeholder(level), 0, 0);
        }
        t.create("allowance1", 0, 0);
        t.frames(1);
        EXPECT_EQ(highestOpen(t), lvlpoints == 0 ? 1 : 4);
        // Deactivated, not removed: every placed button is still there.
        for (int level = 2; level <= 25; ++level) EXPECT_EQ(t.world.instancesOf(t.kind(button(level))).size(), 1U);
    }
}

}  // namespace
