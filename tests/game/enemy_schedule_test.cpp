// The enemy schedule: every step against the table of the whole schedule by string, the loader's
// checks, and how an enemy plays it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "enemies_fixture.h"
#include "game/enemies/schedule.h"
#include "support/source_data.h"

namespace {

using enemies_test::Arena;

// The schedule as the design table writes it: runs "a to b every d", the steps left out of a run,
// and single steps.
std::vector<std::string> expectedSchedule() {
    // Covers first to last, both included, in steps of stride, except for the steps in less. Steps
    // taken out of one run turn up under another string: 136 leaves the "fire2" run and is listed
    // under "fire".
    struct Run {
        int first, last, stride;
        std::set<int> less;
    };
    // clang-format off
    const std::map<std::string, std::pair<std::vector<Run>, std::vector<int>>> table{
        {"movement", {{}, {0}}},
        {"fire2", {{{1, 2794, 3, {136, 238, 370, 1120, 1381, 2173, 2194, 2587}}}, {387}}},
        {"move up", {{{3, 2793, 3, {387, 1077, 2061}}}, {}}},
        {"move right3", {{{2, 1100, 6, {}}, {1109, 1625, 6, {}}, {1628, 2036, 6, {}}, {2045, 2789, 6, {}}}, {}}},
        {"move left2", {{{5, 1103, 6, {}}, {1106, 1622, 6, {}}, {1631, 2039, 6, {}}, {2042, 2792, 6, {}}}, {1077, 2061}}},
        {"fire", {{}, {136, 238, 370, 1120, 1381, 2173, 2587}}},
        {"move fire2", {{}, {2194}}},
    };
    // clang-format on
    std::vector<std::string> steps(2795);
    // Strings are appended, not assigned, so an error in the table shows up: a step claimed twice
    // would hold two strings joined together, and a step claimed by nobody would stay empty.
    // Neither matches a string of the schedule.
    for (const auto& [state, entry] : table) {
        for (const auto& run : entry.first)
            for (int m = run.first; m <= run.last; m += run.stride)
                if (!run.less.count(m)) steps[static_cast<std::size_t>(m)] += state;
        for (int m : entry.second) steps[static_cast<std::size_t>(m)] += state;
    }
    return steps;
}

// Loaded on the first call and then shared by the tests as a constant, so the file is parsed once
// per run.
const std::vector<std::string>& realSchedule() {
    static const auto s = game::loadStateSchedule(testing_support::sourceData().game / "enemies" / "tl_enemy3.txt");
    return s;
}

TEST(EnemySchedule, EveryStepMatchesTheTableByString) {
    const auto expected = expectedSchedule();
    const auto& schedule = realSchedule();
    // An assertion, not an expectation, because the loop below indexes both vectors up to 2795 and
    // must not run past a shorter schedule.
    ASSERT_EQ(schedule.size(), 2795u);
    for (std::size_t m = 0; m < expected.size(); ++m) ASSERT_EQ(schedule[m], expected[m]) << "step " << m;

    // A second check that does not use the runs. For "fire2" the run 1 to 2794 every 3 has 932
    // steps; less 8 exceptions and plus the single step 387 that gives 925. The seven counts add
    // up to 2795.
    std::map<std::string, int> counts;
    for (const auto& s : schedule) ++counts[s];
    const std::map<std::string, int> table{{"movement", 1},     {"fire2", 925}, {"move up", 928}, {"move right3", 465},
                                           {"move left2", 468}, {"fire", 7},    {"move fire2", 1}};
    EXPECT_EQ(counts, table);
}

// Picks the steps where the pattern breaks. Right and left moves normally alternate 3 steps apart,
// but where one stretch ends and the next begins the same move comes twice: left at 1103 and 1106,
// right at 1625 and 1628, left at 2039 and 2042.
TEST(EnemySchedule, ExceptionsAndStretchBoundaries) {
    const auto& s = realSchedule();
    struct Case {
        int step;
        const char* state;
    };
    // clang-format off
    const Case cases[] = {
        {0, "movement"},       {1, "fire2"},        {2, "move right3"},  {3, "move up"},
        {385, "fire2"},        {386, "move right3"}, {387, "fire2"},     {388, "fire2"},
        {389, "move left2"},   {390, "move up"},    {1076, "move right3"}, {1077, "move left2"},
        {1103, "move left2"},  {1106, "move left2"}, {1625, "move right3"}, {1628, "move right3"},
        {2039, "move left2"},  {2042, "move left2"}, {2060, "move left2"}, {2061, "move left2"},
        {2194, "move fire2"},  {2794, "fire2"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(s[static_cast<std::size_t>(c.step)], c.state) << "step " << c.step;

    // Fire steps are 3 apart, but 6 across each "fire" or "move fire2" and 2 and 1 around 387.
    std::vector<int> fires;
    for (std::size_t m = 0; m < s.size(); ++m)
        if (s[m] == "fire2") fires.push_back(static_cast<int>(m));
    // Keyed by the earlier step of each pair, and only for gaps other than 3. Step 136 holds
    // "fire", so "fire2" goes from 133 straight to 139 and the map gets 133 -> 6. The extra shot
    // at 387 splits the gap from 385 to 388 into 2 and 1.
    std::map<int, int> gapAfter;
    for (std::size_t i = 1; i < fires.size(); ++i)
        if (fires[i] - fires[i - 1] != 3) gapAfter[fires[i - 1]] = fires[i] - fires[i - 1];
    const std::map<int, int> odd{{133, 6},  {235, 6},  {367, 6},  {385, 2},  {387, 1},
                                 {1117, 6}, {1378, 6}, {2170, 6}, {2191, 6}, {2584, 6}};
    EXPECT_EQ(gapAfter, odd);
}

// Each text breaks one rule, and message is a part of the error it must raise. Errors tied to a
// line carry its number; a hole in the steps or a file without steps shows only once the whole
// file is read, so those rows expect no number. A run must land on its last step: 0 to 10 every 3
// stops at 9 and is refused.
TEST(EnemySchedule, LoaderRefusesBadFilesNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"at 0 \"a\"\nat 0 \"b\"\n", ":2: step 0 already set on line 1"},
        {"at 0 \"a\"\nat 2 \"b\"\n", "step 1 has no string"},
        {"at 0 \"a\"\nexcept 1 \"b\"\n", ":2: step 1 has no string to replace"},
        {"at 0 \"a\"\nexcept 0 \"a\"\n", ":2: step 0 already holds \"a\""},
        {"every 0 10 3 \"a\"\n", ":1: the run 0 to 10 every 3 does not end on its last step"},
        {"at 0 fire2\n", ":1: expected a \"quoted\" text"},
        {"at -1 \"a\"\n", ":1: bad step number '-1'"},
        {"jump 0 \"a\"\n", ":1: unknown line 'jump'"},
        {"every 0 4 \"a\"\n", ":1: expected 'every FIRST LAST STRIDE"},
        {"at \"a\"\n", ":1: expected 'at STEP..."},
        {"at 0 1 \"a\"\nexcept 1 2 \"b\"\n", ":2: step 2 has no string to replace"},
        {"at 0 \"a\"\nsparse\n", ":2: 'sparse' must come before the first step"},
        {"sparse\n", "no steps"},
    };
    // clang-format on
    testing_support::TempFolder folder;
    for (const auto& c : cases) {
        const auto file = folder.path() / "schedule.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens it. Opening it again also wipes the text of the previous case.
        std::ofstream(file) << c.text;
        try {
            game::loadStateSchedule(file);
            // Reached only when the loader did not throw. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("schedule.txt"), std::string::npos) << e.what();
        }
    }
}

TEST(EnemySchedule, ASparseFileKeepsItsEmptyNumbersAndListedStepsShareAString) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "schedule.txt";
    std::ofstream(file) << "sparse\nat 1 4 \"a\"\nevery 5 9 2 \"b\"\nexcept 7 9 \"c\"\n";
    using M = std::optional<std::string>;
    // "every 5 9 2" first puts "b" on 5, 7 and 9, then "except" replaces 7 and 9, which leaves "b"
    // on 5 alone. The vector ends at the highest step set, 9, so it has ten entries.
    const std::vector<M> expected{std::nullopt, "a",          std::nullopt, std::nullopt, "a",
                                  "b",          std::nullopt, "c",          std::nullopt, "c"};
    EXPECT_EQ(game::loadScheduleMoments(file), expected);
    EXPECT_THROW(game::loadStateSchedule(file), std::runtime_error) << "a dense schedule refuses empty numbers";
    // The timeline's size counts just the moments that hold a string, here 1, 4, 5, 7 and 9, while
    // at() still takes the step number and gives null for an empty one.
    const auto timeline = game::stateTimeline(expected);
    EXPECT_EQ(timeline.size(), 5u);
    EXPECT_EQ(timeline.at(0), nullptr);
    EXPECT_NE(timeline.at(1), nullptr);
}

// Blanks inside the quotes belong to the string, at its end as well as at its start; a loader that
// trimmed them would hand out different state strings.
TEST(EnemySchedule, StateBlanksAreKept) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "schedule.txt";
    std::ofstream(file) << "at 0 \"angle left \"\nat 1 \" fire2\"\n";
    EXPECT_EQ(game::loadStateSchedule(file), (std::vector<std::string>{"angle left ", " fire2"}));
}

// An enemy plays one moment per step from its first step, keeps the last string once the
// schedule has run out, and stands still in the schedule while deactivated.
TEST(EnemySchedule, AnEnemyPlaysOneMomentPerActiveStep) {
    Arena arena;
    EXPECT_EQ(arena.world().timelines().find("tl_enemy3"), 0);
    auto& enemy = arena.make("turret", 500, 300);
    // The value from creation, before any step. The schedule holds no "move right2", so the first
    // comparison in the loop can succeed only if moment 0 was really played.
    EXPECT_EQ(arena.text(enemy, "state"), "move right2");
    const auto& s = realSchedule();
    for (std::size_t step = 0; step < 400; ++step) {
        arena.frames();
        ASSERT_EQ(arena.text(enemy, "state"), s[step]) << "step " << step;
    }
    // The 50 frames spent deactivated must not use up moments: the loop ended on s[399], so the
    // first frame after activation has to give s[400].
    arena.world().deactivate(arena.test->kind("turret"));
    arena.frames(50);
    arena.world().activate(arena.test->kind("turret"));
    arena.frames();
    EXPECT_EQ(arena.text(enemy, "state"), s[400]);
    // 401 moments are played by now, 0 to 400; 2394 more reach the last one, 2794, and leave the
    // position at 2795, one past the end.
    arena.frames(2394);
    EXPECT_EQ(enemy.timelinePosition(), 2795);
    EXPECT_EQ(arena.text(enemy, "state"), "fire2");
    // Past the end nothing sets the state any more, so the string of moment 2794 stays in force.
    arena.frames(10);
    EXPECT_EQ(arena.text(enemy, "state"), "fire2");
}

}  // namespace
