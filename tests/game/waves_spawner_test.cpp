// The wave spawner: when it lays a wave, what a wave holds, and its make-up over many waves.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "enemies_fixture.h"
#include "game/starlane.h"
#include "game/waves/spawner.h"
#include "support/source_data.h"
#include "support/temp_folder.h"

namespace {

using enemies_test::Arena;

// The kinds a wave is made of, and also the ones that hold the next wave back while one of them
// lives.
constexpr const char* kWatched[] = {"enemy", "enemy3", "enemy3_2", "enemy4_2", "enemy2", "turret2", "turret"};

// Built from the game's own slot table with the kinds of the given world, so the group kinds can
// be compared with that world's instances.
game::WavePlan realPlan(const engine::World& world) {
    return game::planWaves(game::loadSlotTable(game::slotTablePath(testing_support::sourceData().game)), world.kinds());
}

std::size_t watchedCount(Arena& a) {
    std::size_t n = 0;
    for (const char* kind : kWatched) n += a.count(kind);
    return n;
}

// The laid kinds and duds stand in for themselves without behaviour, so waves can be laid and
// cleared without kills, drops or fire.
void plainWaveKinds(engine::GameDefinition& def) {
    auto plain = [] { return std::make_unique<engine::Instance>(); };
    for (const char* kind : kWatched) def.kinds.info(def.kinds.require(kind)).make = plain;
    def.kinds.info(def.kinds.require("object306")).make = plain;
}

// Compares sets of positions, so a slot filled twice, by a dud and then by a later pass, counts
// once and a wave of more than 42 instances still passes.
TEST(Spawner, TheFirstStepLaysAWaveOnEveryOneOfTheFortyTwoSlots) {
    Arena a;
    a.make("spawner", 0, 0);
    a.frames();
    std::set<std::pair<double, double>> filled;
    for (const char* kind : kWatched) {
        EXPECT_GE(a.count(kind), 1u) << kind;
        // Laid enemies may already have moved in this frame, so the place where they were made is
        // read from the previous position. The duds are read where they stand.
        for (auto* i : a.world().instancesOf(a.test->kind(kind))) filled.insert({i->xprevious, i->yprevious});
    }
    for (auto* i : a.world().instancesOf(a.test->kind("object306"))) filled.insert({i->x, i->y});
    std::set<std::pair<double, double>> slots;
    for (const auto& g : realPlan(a.world()).groups)
        for (double y : g.heights) slots.insert({g.x, y});
    // Also proves that no two slots share a position, as the set would then be smaller.
    EXPECT_EQ(slots.size(), 42u);
    EXPECT_EQ(filled, slots);
}

TEST(Spawner, OneWatchedInstanceAnywhereHoldsTheWaveBackUntilItIsKilled) {
    // One place inside the 1024 x 768 room and two outside it: the spawner must count instances
    // wherever they are.
    const std::pair<double, double> places[] = {{500, 300}, {-400, 300}, {3000, -900}};
    for (const char* kind : kWatched)
        for (const auto& [x, y] : places) {
            SCOPED_TRACE(std::string(kind) + " at " + std::to_string(x) + ", " + std::to_string(y));
            Arena a;
            a.make("spawner", 0, 0);
            auto& holder = a.make(kind, x, y);
            a.frames(3);
            EXPECT_EQ(watchedCount(a), 1u);
            EXPECT_EQ(a.count("object306"), 0u);
            // The spawner has already stepped in the frame that kills the holder and still saw it,
            // so that frame ends with no enemies. The wave comes one frame later, with at least
            // one of each of the seven kinds.
            a.set(holder, "hp", 0);
            a.frames();  // the holder's own step kills it, after the spawner's step
            EXPECT_EQ(watchedCount(a), 0u);
            a.frames();
            EXPECT_GE(watchedCount(a), 7u);
        }
}

// Several of these names merely extend a watched one, such as "enemy31" and "turret21", so the
// spawner has to match exact kinds. Each instance is there before the spawner's first step.
TEST(Spawner, OtherHostilesAndDudsDoNotHoldAWaveBack) {
    for (const char* kind : {"astroid", "enemy6stable", "enemy7_leftslow", "enemy31", "turret21", "enemy211",
                             "enemy4_special", "object306", "object3061"}) {
        SCOPED_TRACE(kind);
        Arena a;
        a.make(kind, 600, 300);
        a.make("spawner", 0, 0);
        a.frames();
        for (const char* watched : kWatched) EXPECT_GE(a.count(watched), 1u) << watched;
    }
}

// Replaces the random draw to force a second pass for a single group, and shows that the duds of
// the first pass stay where they are.
TEST(Spawner, AGroupThatDrewOnlyDudsIsLaidAgainInFullOnTheSamePlaces) {
    Arena a(plainWaveKinds);
    const auto plan = realPlan(a.world());
    const auto enemy = a.test->kind("enemy");
    int enemyPasses = 0;
    // The first pass gives group `enemy` only duds; every other draw gives the kind.
    const std::size_t made = game::layWave(a.world(), plan, [&](engine::World&, const game::WavePlan::Group& g) {
        if (g.kind != enemy) return true;
        // Group `enemy` has three slots, so draws 0, 1 and 2 make up its first pass and give duds;
        // draws 3, 4 and 5 are the second pass and give the kind.
        return enemyPasses++ >= 3;
    });
    // 42 from the first pass plus 3 from the repeat of group `enemy`; the other groups already had
    // their kind and are not laid again.
    EXPECT_EQ(made, 45u);
    std::map<double, int> atHeight;
    for (auto* i : a.world().allInstances())
        if (i->x == 928 && (i->y == 96 || i->y == 352 || i->y == 736)) ++atHeight[i->y];
    EXPECT_EQ(atHeight, (std::map<double, int>{{96, 2}, {352, 2}, {736, 2}}));
    EXPECT_EQ(a.count("enemy"), 3u);
    EXPECT_EQ(a.count("object306"), 3u);
}

// With a draw that never gives a kind, no group is ever satisfied, and without a limit on passes
// layWave would not return. 1000 passes over 42 slots make 42,000 duds.
TEST(Spawner, AWaveThatDrawsOnlyDudsStopsAfterTheThousandthPass) {
    Arena a(plainWaveKinds);
    const auto plan = realPlan(a.world());
    const auto onlyDuds = [](engine::World&, const game::WavePlan::Group&) { return false; };
    const std::size_t made = game::layWave(a.world(), plan, onlyDuds);
    EXPECT_EQ(made, 42'000u);
    EXPECT_EQ(a.count("object306"), 42'000u);
    EXPECT_EQ(watchedCount(a), 0u);
}

// Averages of the chances: 44.0 instances and 18.3 enemies a wave; every group gets its kind in
// the first pass in about 57 % of waves; every wave holds all seven kinds.
TEST(Spawner, TheMakeUpOfManyWavesIsNearItsAverages) {
    Arena a(plainWaveKinds, 11);
    const auto plan = realPlan(a.world());
    constexpr int kWaves = 4000;
    double instances = 0, enemies = 0;
    int fullFirstPass = 0;
    for (int wave = 0; wave < kWaves; ++wave) {
        // Without a draw argument layWave uses the table's own chances.
        const std::size_t made = game::layWave(a.world(), plan);
        instances += static_cast<double>(made);
        enemies += static_cast<double>(watchedCount(a));
        // Every repeated group adds instances, so exactly 42 means that one pass was enough.
        if (made == 42) ++fullFirstPass;
        for (const char* kind : kWatched) ASSERT_GE(a.count(kind), 1u) << "wave " << wave << ": " << kind;
        // The arena is emptied before the next wave, since watchedCount counts whatever is alive
        // and leftovers would be added to the next wave's enemies.
        for (auto* i : a.world().allInstances()) a.world().destroy(*i);
        a.frames();
    }
    EXPECT_NEAR(instances / kWaves, 44.0, 0.3);
    EXPECT_NEAR(enemies / kWaves, 18.3, 0.3);
    // For a share of 0.57 over 4000 waves the standard deviation is about 0.008, so a margin of
    // 0.03 is nearly four of them.
    EXPECT_NEAR(static_cast<double>(fullFirstPass) / kWaves, 0.57, 0.03);
}

// Each mistake in the slot table is refused at start-up with its line and column.
TEST(Spawner, ASlotTableWithAMistakeIsRefusedNamingItsLine) {
    struct Case {
        const char* rows;
        const char* message;
    };
    const Case cases[] = {
        {"enemy 928 2 96,352\nenemy 800 3 64\n", "slots.txt:3: kind: 'enemy' has a group already"},
        {"enemy 928 2 96,352\nturret 928 2 352\n", "slots.txt:3: heights: two slots at one position"},
        {"enemy 928 0 96\n", "slots.txt:2: one_in: the chance must be one in 1 or more"},
        {"enemy 928 2 96,,352\n", "slots.txt:2: heights: bad slot height ''"},
        {"enemy 928 2\n", "slots.txt:2: expected 4 words"},
        {"", "no slot groups"},
        {"enemy 928 2 96\nnosuchkind 800 2 96\n", "slots.txt:3: unknown kind 'nosuchkind'"},
    };
    testing_support::TempFolder folder;
    const auto file = folder.path() / "slots.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Opening the file again empties it, so nothing of the previous case remains.
        std::ofstream(file) << "kind x one_in heights\n" << c.rows;
        try {
            // Either call may refuse the table. The loader is given no kinds, so an unknown kind
            // can only be found by planWaves, which must still name the line.
            game::planWaves(game::loadSlotTable(file), testing_support::realGame().kinds);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
