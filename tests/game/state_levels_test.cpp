// The level table walked round by round from the real room set-ups: thresholds, next rooms, the
// level finish into "lvlpoints" and its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/powers.h"
#include "state_support.h"

namespace {

using state_test::holder;
using state_test::savedLvlpoints;
using testing_support::realGame;
using testing_support::TestWorld;

struct Level {
    const char* word;
    int firstRoom;  // the number the level's warps carry
    std::vector<double> thresholds;
};

// The level table as the game's design gives it.
const std::vector<Level> kLevels = {
    {"first", 6, {15, 12, 48, 16, 15}},
    {"second", 16, {30, 15, 18, 39, 15, 12}},
    {"third", 28, {15, 18, 69, 14, 18, 18, 63}},
    {"fourth", 41, {24, 17, 60, 44, 70, 14, 21, 14}},
    {"fifth", 55, {20, 15, 14, 21, 20, 35, 59, 66, 1}},
    {"sixth", 70, {18, 22, 18, 24, 12, 21, 20, 21, 22}},
    {"seventh", 85, {24, 28, 32, 21, 20, 25, 33, 61, 76}},
    {"eighth", 100, {28, 14, 20, 21, 18, 25, 23, 24, 24}},
    {"nineth", 115, {43, 51, 70, 26, 28, 16, 16, 26, 22}},
    {"tenth", 130, {20, 16, 32, 24, 22, 57, 55, 33, 1}},
    {"eleventh", 145, {26, 30, 18, 29, 27, 26, 32, 25, 26}},
    {"twelfth", 160, {73, 68, 57, 16, 16, 30, 28, 23, 27}},
    {"thirteenth", 175, {18, 23, 22, 24, 20, 19, 67, 77, 55}},
    {"fourteenth", 190, {24, 20, 18, 30, 18, 27, 25, 24, 24}},
    {"fifteenth", 205, {27, 25, 24, 20, 23, 70, 42, 68, 1}},
    {"sixteenth", 220, {20, 32, 28, 41, 41, 28, 28, 36, 45}},
    {"seventeenth", 235, {22, 42, 63, 58, 35, 38, 48, 21, 1}},
    {"eighteenth", 250, {69, 42, 65, 20, 27, 35, 18, 25, 1}},
    {"nineteenth", 265, {29, 22, 69, 22, 24, 27, 39, 28, 48}},
    {"twentieth", 280, {24, 26, 30, 33, 32, 32, 60, 56, 1}},
    {"twentyoneth", 295, {22, 22, 31, 36, 32, 51, 28, 46, 59}},
    {"twentytwoth", 310, {24, 46, 14, 36, 24, 30, 30, 52, 47}},
    {"twentythreeth", 325, {40, 22, 42, 41, 51, 52, 1}},
    {"twentyfourth", 338, {30, 43, 24, 29, 24, 33, 21, 1}},
    {"twentyfifth", 352, {16, 28, 51, 47, 25, 38, 39, 1}},
};

std::string roundRoom(const std::string& word, std::size_t round) {
    return "rm" + word + (word == "thirteenth" ? "tr" : "r") + std::to_string(round);
}

// Plays one level from its first round room to the level-select room, checking that no round
// ends one kill short and that the counter is back at 0 in every new room.
void walkLevel(TestWorld& t, const Level& level, double extraKills) {
    double& roundpoints = *t.global("roundpoints");
    const auto& thresholds = level.thresholds;
    for (std::size_t k = 0; k < thresholds.size(); ++k) {
        const std::string here = t.roomName();
        if (k > 0) {
            EXPECT_EQ(here, roundRoom(level.word, k + 1));
        }
        roundpoints = thresholds[k] - 1;
        t.frames(1);
        ASSERT_EQ(t.roomName(), here) << "one kill short of " << thresholds[k];
        roundpoints = thresholds[k] + extraKills;
        if (k + 1 == thresholds.size()) *t.global("playerLevel") = 6;
        t.frames(1);
        ASSERT_NE(t.roomName(), here) << "round " << k + 1 << " of " << level.word << " did not end";
        EXPECT_EQ(roundpoints, 0);
    }
    EXPECT_EQ(t.roomName(), "lvlselect");
    EXPECT_EQ(*t.global("playerLevel"), 1);
}

TEST(LevelTable, EveryLevelWalksToLevelSelectAndAddsItsPower) {
    TestWorld t(realGame());
    t.start("rmmenu");
    double expected = 0;
    for (std::size_t n = 0; n < kLevels.size(); ++n) {
        SCOPED_TRACE(kLevels[n].word);
        t.world.gotoRoom(kLevels[n].firstRoom);
        t.frames(1);
        ASSERT_EQ(t.world.roomIndex(), kLevels[n].firstRoom);
        walkLevel(t, kLevels[n], n % 2 == 0 ? 0 : 1);  // T + 1 kills end a round as well as T
        expected += game::kPowersOfTen[n];
        EXPECT_EQ(holder(t.world).lvlpoints(), expected);
        // The round room's end saved the finish before the level-select room started.
        EXPECT_EQ(savedLvlpoints(t.files), expected);
        if (n == 16) {
            EXPECT_EQ(expected, 1.1111111111111112e16);  // rounding above 2^53
        }
    }
    EXPECT_EQ(holder(t.world).lvlpoints(), 1.1111111111111111e24);

    TestWorld next(realGame(), 2, &t.temp.path());
    next.start();
    EXPECT_EQ(holder(next.world).lvlpoints(), 1.1111111111111111e24);
}

TEST(LevelTable, FinishesAddUpDigitByDigit) {
    TestWorld t(realGame());
    t.start("rmmenu");
    auto finish = [&](const char* lastRoom, double kills) {
        t.world.gotoRoom(lastRoom);
        t.frames(1);
        *t.global("roundpoints") = kills;
        t.frames(1);
        return holder(t.world).lvlpoints();
    };
    EXPECT_EQ(finish("rmfirstr5", 15), 1);
    EXPECT_EQ(finish("rmthirdr7", 63), 101);
    for (int i = 0; i < 9; ++i) finish("rmfirstr5", 15);
    EXPECT_EQ(holder(t.world).lvlpoints(), 110);  // ten finishes of level 1 carry into level 2's digit

    holder(t.world).setLvlpoints(1.1111111111111112e16);
    EXPECT_EQ(finish("rmfirstr5", 15), 1.1111111111111112e16);  // 1 is below the value's last digit
    EXPECT_EQ(finish("rmtwentyfifthr8", 1), 1.1111111111111112e16 + 1e24);
}

TEST(LevelTable, ProgressSurvivesARestartAndANewRun) {
    TestWorld t(realGame());
    t.start();
    state_test::enter(t, "rmfirstr5");
    *t.global("roundpoints") = 15;
    t.frames(1);
    ASSERT_EQ(t.roomName(), "lvlselect");

    state_test::enter(t, "room247");  // a launch room: it holds a score, which restarts on R
    t.press(82);
    t.frames(1);
    t.release(82);
    t.frames(1);
    EXPECT_EQ(t.roomName(), "rmmenu");
    EXPECT_EQ(holder(t.world).lvlpoints(), 1);

    TestWorld next(realGame(), 2, &t.temp.path());
    next.start();
    EXPECT_EQ(holder(next.world).lvlpoints(), 1);
}

}  // namespace
