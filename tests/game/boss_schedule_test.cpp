// The four boss gun schedules: their totals, extents and spacings, the string at every exception
// and run boundary, and how each gun plays its schedule from its start position, through a pause,
// to its idle end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "enemies_fixture.h"
#include "game/enemies/schedule.h"
#include "support/source_data.h"

namespace {

using enemies_test::Arena;
using Moments = std::vector<std::optional<std::string>>;

// Checks the gun schedules first as data and then as played by live guns. A schedule is a vector
// indexed by moment number, where an empty optional marks a number that holds no moment. The file
// is loaded on first use, and its fire moments are picked out by their exact string. The data
// tests count and compare those moments, and the playing tests turn them into the step on which a
// gun must fire, then run the gun in an arena and compare.
const Moments& schedule(const std::string& name) {
    // The cache lives for the whole test program, so each file is parsed once. Handing out
    // references into it is sound because inserting into a std::map leaves references to its other
    // elements valid.
    static std::map<std::string, Moments> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end())
        it = loaded
                 .emplace(name,
                          game::loadScheduleMoments(testing_support::sourceData().game / "bosses" / (name + ".txt")))
                 .first;
    return it->second;
}

// The result is in ascending order, which the spacing and run checks rely on. The comparison is
// exact, so "angle left " with its trailing space is not counted as "angle left", and an empty
// number matches no string.
std::vector<int> momentsOf(const Moments& s, const std::string& state) {
    std::vector<int> out;
    for (std::size_t m = 0; m < s.size(); ++m)
        if (s[m] == state) out.push_back(static_cast<int>(m));
    return out;
}

// How often each distance between successive fire moments occurs.
std::map<int, int> spacings(const std::vector<int>& fires) {
    // Starting at 1 pairs each fire with the one before it, so n fires give n - 1 distances and
    // fewer than two give an empty map. For tl_boss1_gun1, 833 fires give 4 + 823 + 1 + 4 = 832.
    std::map<int, int> out;
    for (std::size_t i = 1; i < fires.size(); ++i) ++out[fires[i] - fires[i - 1]];
    return out;
}

// Expected figures for one schedule. The counts in strings must add up to moments: 833 + 837 + 1 =
// 1671 for tl_boss1_gun1. An empty spacing map means that the distances are not checked here.
struct Totals {
    std::string name;
    std::string fire;
    std::size_t moments;
    int firstMoment, lastMoment;
    std::map<std::string, int> strings;
    int firstFire, lastFire;
    std::map<int, int> spacing;
};

TEST(BossSchedules, TotalsExtentsAndSpacings) {
    // clang-format off
    const std::vector<Totals> cases{
        {"tl_boss1_gun1", "b1g1fire", 1671, 0, 1670,
         {{"b1g1fire", 833}, {"angle left", 837}, {"angle left ", 1}}, 0, 1669,
         {{1, 4}, {2, 823}, {3, 1}, {4, 4}}},
        {"tl_boss2_gun1", "b2g1fire", 1017, 1, 1670,
         {{"b2g1fire", 180}, {"angle left", 835}, {"angle left ", 1}, {"b1g1fire", 1}}, 4, 1667,
         {{8, 88}, {10, 42}, {12, 22}, {14, 8}, {16, 6}, {6, 5}, {4, 3}, {2, 2}, {5, 1}, {7, 1}, {9, 1}}},
        {"tl_boss2_gun2", "b2g2fire", 960, 0, 1670,
         {{"b2g2fire", 125}, {"angle left", 833}, {"angle left ", 1}, {"b1g1fire", 1}}, 0, 1667,
         {{14, 36}, {12, 20}, {16, 16}, {10, 15}, {18, 12}, {8, 10}, {2, 4}, {26, 4}, {6, 2}, {13, 1}, {19, 1},
          {20, 1}, {22, 1}, {23, 1}}},
        {"tl_boss3_gun1", "b3g1fire", 896, 1, 921,
         {{"b3g1fire", 70}, {"angle left", 824}, {"angle left ", 1}, {"b1g1fire", 1}}, 30, 920, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Moments& s = schedule(c.name);
        std::map<std::string, int> strings;
        std::size_t moments = 0;
        // Empty numbers are passed over, so this counts written moments and not the vector's
        // length: tl_boss3_gun1 has 922 numbers but 896 moments.
        for (const auto& m : s)
            if (m) ++strings[*m], ++moments;
        EXPECT_EQ(moments, c.moments);
        EXPECT_EQ(strings, c.strings);
        const auto first = std::find_if(s.begin(), s.end(), [](const auto& m) { return m.has_value(); });
        EXPECT_EQ(first - s.begin(), c.firstMoment);
        // Moments are numbered from 0, so the last one is one less than the size.
        EXPECT_EQ(static_cast<int>(s.size()) - 1, c.lastMoment);
        EXPECT_EQ(s.back(), "angle left") << "every schedule ends idle";
        const auto fires = momentsOf(s, c.fire);
        EXPECT_EQ(fires.front(), c.firstFire);
        EXPECT_EQ(fires.back(), c.lastFire);
        if (!c.spacing.empty()) {
            EXPECT_EQ(spacings(fires), c.spacing);
        }
        // A fire moment is always followed by a moment that writes something.
        for (const int m : fires) EXPECT_TRUE(s[static_cast<std::size_t>(m + 1)].has_value()) << "after " << m;
    }
}

TEST(BossSchedules, BossThreeRunsAndStretches) {
    const auto fires = momentsOf(schedule("tl_boss3_gun1"), "b3g1fire");
    std::vector<int> runsOfThree;
    // Fire moments strictly increase, so a difference of 2 across two distances means that both
    // are 1. The entry 137 thus stands for fires at 137, 138 and 139. A run of four would add two
    // entries and fail the comparison.
    for (std::size_t i = 2; i < fires.size(); ++i)
        if (fires[i] - fires[i - 2] == 2) runsOfThree.push_back(fires[i - 2]);
    EXPECT_EQ(runsOfThree, (std::vector<int>{137, 884}));
    // Both ends are included, so the three stretches below meet without overlapping, and 13 + 45 +
    // 12 accounts for all 70 fires.
    auto within = [&](int a, int b) {
        return std::count_if(fires.begin(), fires.end(), [&](int m) { return m >= a && m <= b; });
    };
    EXPECT_EQ(within(1, 142), 13);
    EXPECT_EQ(within(143, 833), 45);
    EXPECT_EQ(within(834, 921), 12);
    int fifteenOrSixteen = 0, intervals = 0;
    for (std::size_t i = 1; i < fires.size(); ++i) {
        // Keeps only distances with both ends in 142 to 834. The 45 fires strictly between those
        // moments, plus one at each end, make 47 fires and so 46 intervals.
        if (fires[i - 1] < 142 || fires[i] > 834) continue;
        const int gap = fires[i] - fires[i - 1];
        EXPECT_GE(gap, 3);
        EXPECT_LE(gap, 21);
        ++intervals;
        if (gap == 15 || gap == 16) ++fifteenOrSixteen;
    }
    EXPECT_EQ(intervals, 46);
    EXPECT_EQ(fifteenOrSixteen, 31);
}

TEST(BossSchedules, StringsAtExceptionsAndRunBoundaries) {
    struct Case {
        const char* schedule;
        int moment;
        const char* state;  // null: the number holds no moment
    };
    // The fire string of boss one's gun also turns up once in each of the other three schedules,
    // at moment 1101 or 614, so it is expected there and is not that gun's own fire string.
    const char* F1 = "b1g1fire";
    const char* AL = "angle left";
    // Differs from the string above only by its trailing space. The two must stay distinct.
    const char* AB = "angle left ";
    // clang-format off
    const Case cases[] = {
        {"tl_boss1_gun1", 0, F1},     {"tl_boss1_gun1", 1, AL},     {"tl_boss1_gun1", 170, F1},
        {"tl_boss1_gun1", 171, AL},   {"tl_boss1_gun1", 172, AL},   {"tl_boss1_gun1", 173, AL},
        {"tl_boss1_gun1", 174, F1},   {"tl_boss1_gun1", 194, F1},   {"tl_boss1_gun1", 195, AB},
        {"tl_boss1_gun1", 196, F1},   {"tl_boss1_gun1", 220, F1},   {"tl_boss1_gun1", 221, F1},
        {"tl_boss1_gun1", 222, AL},   {"tl_boss1_gun1", 448, AL},   {"tl_boss1_gun1", 449, AL},
        {"tl_boss1_gun1", 450, AL},   {"tl_boss1_gun1", 505, F1},   {"tl_boss1_gun1", 506, AL},
        {"tl_boss1_gun1", 507, AL},   {"tl_boss1_gun1", 508, F1},   {"tl_boss1_gun1", 978, AL},
        {"tl_boss1_gun1", 1100, F1},  {"tl_boss1_gun1", 1101, F1},  {"tl_boss1_gun1", 1102, F1},
        {"tl_boss1_gun1", 1510, F1},  {"tl_boss1_gun1", 1511, F1},  {"tl_boss1_gun1", 1512, AL},
        {"tl_boss1_gun1", 1609, AL},  {"tl_boss1_gun1", 1669, F1},  {"tl_boss1_gun1", 1670, AL},
        {"tl_boss2_gun1", 0, nullptr}, {"tl_boss2_gun1", 1, AL},    {"tl_boss2_gun1", 2, nullptr},
        {"tl_boss2_gun1", 3, AL},     {"tl_boss2_gun1", 4, "b2g1fire"}, {"tl_boss2_gun1", 5, AL},
        {"tl_boss2_gun1", 172, AL},   {"tl_boss2_gun1", 173, AL},   {"tl_boss2_gun1", 174, nullptr},
        {"tl_boss2_gun1", 195, AB},   {"tl_boss2_gun1", 196, "b2g1fire"}, {"tl_boss2_gun1", 197, AL},
        {"tl_boss2_gun1", 220, AL},   {"tl_boss2_gun1", 221, "b2g1fire"}, {"tl_boss2_gun1", 222, AL},
        {"tl_boss2_gun1", 223, nullptr}, {"tl_boss2_gun1", 225, nullptr}, {"tl_boss2_gun1", 226, AL},
        {"tl_boss2_gun1", 1100, "b2g1fire"}, {"tl_boss2_gun1", 1101, F1}, {"tl_boss2_gun1", 1102, nullptr},
        {"tl_boss2_gun1", 1103, AL},  {"tl_boss2_gun1", 1509, AL},  {"tl_boss2_gun1", 1510, AL},
        {"tl_boss2_gun1", 1670, AL},
        {"tl_boss2_gun2", 0, "b2g2fire"}, {"tl_boss2_gun2", 1, AL}, {"tl_boss2_gun2", 2, nullptr},
        {"tl_boss2_gun2", 195, AB},   {"tl_boss2_gun2", 196, nullptr}, {"tl_boss2_gun2", 197, AL},
        {"tl_boss2_gun2", 219, AL},   {"tl_boss2_gun2", 220, nullptr}, {"tl_boss2_gun2", 222, AL},
        {"tl_boss2_gun2", 506, AL},   {"tl_boss2_gun2", 507, AL},   {"tl_boss2_gun2", 1101, F1},
        {"tl_boss2_gun2", 1102, nullptr}, {"tl_boss2_gun2", 1103, AL}, {"tl_boss2_gun2", 1239, AL},
        {"tl_boss2_gun2", 1240, nullptr}, {"tl_boss2_gun2", 1241, nullptr}, {"tl_boss2_gun2", 1242, "b2g2fire"},
        {"tl_boss2_gun2", 1243, AL},  {"tl_boss2_gun2", 1670, AL},
        {"tl_boss3_gun1", 0, nullptr}, {"tl_boss3_gun1", 1, AL},    {"tl_boss3_gun1", 2, nullptr},
        {"tl_boss3_gun1", 28, nullptr}, {"tl_boss3_gun1", 29, AL},  {"tl_boss3_gun1", 30, "b3g1fire"},
        {"tl_boss3_gun1", 31, AL},    {"tl_boss3_gun1", 52, nullptr}, {"tl_boss3_gun1", 53, AL},
        {"tl_boss3_gun1", 75, "b3g1fire"}, {"tl_boss3_gun1", 76, AL}, {"tl_boss3_gun1", 77, "b3g1fire"},
        {"tl_boss3_gun1", 131, AB},   {"tl_boss3_gun1", 132, AL},   {"tl_boss3_gun1", 614, F1},
        {"tl_boss3_gun1", 615, AL},   {"tl_boss3_gun1", 920, "b3g1fire"}, {"tl_boss3_gun1", 921, AL},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Moments& s = schedule(c.schedule);
        // Stops the test here, since indexing past the end of the vector would be undefined.
        ASSERT_LT(static_cast<std::size_t>(c.moment), s.size());
        const auto& got = s[static_cast<std::size_t>(c.moment)];
        // An optional without a value is unequal to any string, so a missing moment fails this
        // check without being dereferenced.
        if (c.state) EXPECT_EQ(got, c.state) << c.schedule << " moment " << c.moment;
        else EXPECT_FALSE(got) << c.schedule << " moment " << c.moment << " holds '" << got.value_or("") << "'";
    }
}

TEST(BossSchedules, TheyAreTimelinesOneToFourAndSkipTheEmptyNumbers) {
    const auto& timelines = testing_support::realGame().timelines;
    const char* names[] = {"tl_boss1_gun1", "tl_boss2_gun1", "tl_boss2_gun2", "tl_boss3_gun1"};
    for (int n = 0; n < 4; ++n) {
        // Timeline numbers start at 1 in the order of the names, so tl_boss3_gun1 is 4.
        EXPECT_EQ(timelines.find(names[n]), n + 1);
        const auto& t = timelines.get(n + 1);
        const Moments& s = schedule(names[n]);
        // Comparing the ends first shows that the loaded timeline has nothing beyond the range
        // that the loop walks.
        EXPECT_EQ(t.last(), static_cast<int>(s.size()) - 1);
        for (std::size_t m = 0; m < s.size(); ++m)
            ASSERT_EQ(t.at(static_cast<int>(m)) != nullptr, s[m].has_value()) << names[n] << " moment " << m;
    }
}

// Steps on which a lone gun of the kind played its fire script (its shot sound), over its whole
// schedule, with the gun deactivated for `pause` frames after frame 500.
std::vector<int> fireSteps(const std::string& gun, int pause) {
    Arena a;
    game::global(a.world(), game::Global::life) = 1e9;
    a.make("deneme11", 928, 0);
    a.make("playerspaceship", 100, 20);  // boss one's spread needs a ship
    a.make(gun, 780, 384);
    std::vector<int> steps;
    // Counts only frames on which the gun is active. A paused run and an unpaused one therefore
    // give the same numbers if the schedule stands still during the pause.
    int step = 0;
    // Even with a pause of 137, 1900 frames leave 1763 active steps, more than the 1671 numbers of
    // the longest schedule.
    for (int frame = 1; frame <= 1900; ++frame) {
        // Both switches come before the frame is run. With a pause of 137 the gun is off for
        // frames 501 to 637 and back on at 638. With a pause of 0 it is switched off and on again
        // before frame 501 runs, so no step is lost.
        if (frame == 501) a.world().deactivate(a.test->kind(gun));
        if (frame == 501 + pause) a.world().activate(a.test->kind(gun));
        const bool active = frame <= 500 || frame > 500 + pause;
        a.frames();
        if (active) ++step;
        const auto sounds = a.sounds();
        const auto shots = std::count(sounds.begin(), sounds.end(), "snd_boss_bullet");
        // At most one shot sound per frame, so one entry in steps stands for one fire moment.
        EXPECT_LE(shots, 1);
        if (shots) {
            EXPECT_TRUE(active) << gun << " fired while deactivated";
            steps.push_back(step);
        }
    }
    return steps;
}

TEST(BossSchedules, EachGunFiresOnItsMomentsFromItsStartThroughAPause) {
    // The start is the moment that the gun plays on its first step. Boss three's two guns share
    // one schedule and differ only in this start.
    struct Case {
        const char* gun;
        const char* schedule;
        const char* fire;
        int start;
        std::size_t fires;
    };
    // clang-format off
    const Case cases[] = {
        {"boss1_gun1", "tl_boss1_gun1", "b1g1fire", 0, 833}, {"boss2_gun1", "tl_boss2_gun1", "b2g1fire", 1, 180},
        {"boss2_gun2", "tl_boss2_gun2", "b2g2fire", 0, 125}, {"boss3_gun1", "tl_boss3_gun1", "b3g1fire", 1, 70},
        {"boss3_gun2", "tl_boss3_gun1", "b3g1fire", 0, 70},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        std::vector<int> expected;
        // The moment at start is played on step 1, hence the + 1. Moment 30 falls on step 30 for
        // boss3_gun1, which starts at 1, and on step 31 for boss3_gun2, which starts at 0.
        for (const int m : momentsOf(schedule(c.schedule), c.fire)) expected.push_back(m - c.start + 1);
        // Checks the schedule's own count first, so that a wrong data file is not mistaken for a
        // gun that misplays it.
        ASSERT_EQ(expected.size(), c.fires);
        EXPECT_EQ(fireSteps(c.gun, 0), expected);
        EXPECT_EQ(fireSteps(c.gun, 137), expected) << "a pause neither skips nor repeats a moment";
    }
}

TEST(BossSchedules, BossThreesGunsPlayEachMomentOneStepApart) {
    Arena a;
    a.make("deneme11", 928, 0);
    auto& first = a.make("boss3_gun1", 780, 280);
    auto& second = a.make("boss3_gun2", 780, 488);
    for (int step = 1; step <= 31; ++step) {
        a.frames();
        if (step == 1) {
            // The position is that of the next moment to play: after one step the first gun has
            // played moment 1 and the second moment 0.
            EXPECT_EQ(first.timelinePosition(), 2);
            EXPECT_EQ(second.timelinePosition(), 1);
            EXPECT_EQ(a.text(second, "state"), "angle left") << "moment 0 holds nothing";
        }
        // Both guns fire from moment 30, reached one step later by the second. Comparing with a
        // flag also requires the fire string to be gone on the other steps, as moment 31
        // overwrites it.
        const bool firstFires = step == 30, secondFires = step == 31;
        EXPECT_EQ(a.text(first, "state") == "b3g1fire", firstFires) << "step " << step;
        EXPECT_EQ(a.text(second, "state") == "b3g1fire", secondFires) << "step " << step;
    }
    // The loop ends on the second gun's first fire, so each gun has fired exactly once.
    EXPECT_EQ(a.count("boss3_gun1_bullet1"), 1u);
    EXPECT_EQ(a.count("boss3_gun2_bullet1"), 1u);
}

}  // namespace
