// The kill accounting: the order of its steps by group, the death drop's weights, and kills that
// come together.
#include <gtest/gtest.h>

#include <map>

#include "enemies_fixture.h"
#include "game/enemies/kill.h"
#include "game/starlane.h"
#include "support/source_data.h"

namespace {

using enemies_test::Arena;
using game::Global;

// What a kill did, in order, each with the score and the round points at that moment.
std::vector<std::string>* gLog = nullptr;

// Gives "what points roundpoints", so "drop 250 1" is a drop made after 250 points were paid and
// the kill was counted. The numbers are cut to whole ones to keep the strings simple to compare.
std::string entry(engine::World& w, const std::string& what) {
    return what + " " + std::to_string(static_cast<int>(game::global(w, Global::points))) + " " +
           std::to_string(static_cast<int>(game::global(w, Global::roundpoints)));
}

// Stands in for a drop, marker or fragment and logs itself while it is being created, which is in
// the middle of the kill. gLog must point to a log by then.
class Probe final : public engine::Instance {
public:
    explicit Probe(std::string label) : label_(std::move(label)) {}
    void onCreate() override { gLog->push_back(entry(world(), label_)); }

private:
    std::string label_;
};

// Logs each sound played, whichever it is. The world takes its audio when it is constructed, so
// the pointer back to the world can be set only afterwards and must be there before the first
// sound.
class ProbeAudio final : public engine::Audio {
public:
    void play(engine::SoundId, int, bool) override { gLog->push_back(entry(*world, "sound")); }
    void stop(engine::SoundId) override {}
    void stopAll() override {}
    engine::World* world = nullptr;
};

TEST(KillAccounting, EachGroupRunsItsStepsInItsOrder) {
    // The numbers show where pay and count fall among the steps. For enemy3 the drop still sees
    // round points 0, so the kill is counted after it; for turret21 the drop sees 1, so the count
    // comes between sound and drop. astroid2_21 plays its sound at 0 points and is paid
    // afterwards.
    struct Case {
        const char* kind;
        std::vector<std::string> log;
    };
    // clang-format off
    const Case cases[] = {
        {"enemy3", {"sound 75 0", "drop 75 0"}},                                        // A
        {"turret21", {"sound 250 0", "drop 250 1"}},                                    // B
        {"enemy6", {"sound 65 0", "marker 65 0", "drop 65 1"}},                         // C
        {"astroid1", {"fragment 0 0", "fragment 0 0", "sound 50 1", "drop 50 1"}},      // D
        {"astroid", {"fragment 0 0", "fragment 0 0", "sound 50 0", "drop 50 1"}},       // E
        {"astroid2_21", {"sound 0 0", "drop 25 1"}},                                    // F
        {"enemy21", {"sound 0 0", "marker 0 0"}},                                       // hazard: no pay
    };
    // clang-format on
    auto probes = [](engine::GameDefinition& def) {
        // Swaps the kind's factory for one that makes a Probe. The label is copied into the
        // lambda, which lives on in the definition after this call has returned.
        auto probe = [&](const char* kind, const char* label) {
            def.kinds.info(def.kinds.require(kind)).make = [l = std::string(label)] {
                return std::make_unique<Probe>(l);
            };
        };
        probe("object302", "marker");
        // Which of the three drops comes is random, so they share one label and the expected log
        // does not depend on the seed.
        for (const char* drop : {"object3061", "object310", "object352"}) probe(drop, "drop");
        for (const char* fragment : {"astroid21", "astroid2"}) probe(fragment, "fragment");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto game = enemies_test::arenaGame(probes);
        // The world is built by hand to give it this audio. It keeps using the services passed to
        // it, so they are declared first and destroyed after it.
        ProbeAudio audio;
        testing_support::TempFolder folder;
        engine::headless::ScriptedInput input;
        engine::headless::NullRenderer renderer;
        engine::headless::ScriptedAdService ads;
        engine::headless::RecordingPlatform platform;
        engine::DiskFileSystem disk;
        engine::Files files(folder.path(), disk, 0);
        engine::World world(*game, {audio, input, renderer, ads, platform, files}, 7);
        audio.world = &world;
        std::vector<std::string> log;
        gLog = &log;
        world.start();
        auto& dying = world.create(world.kinds().require(c.kind), 300, 300);
        // No frame is run: the whole accounting happens inside destroy(), and the log is complete
        // when it returns.
        world.destroy(dying);
        EXPECT_EQ(log, c.log);
        // log ends with this iteration, so the global must not go on pointing to it.
        gLog = nullptr;
    }
}

TEST(KillAccounting, DropsComeSeventyFiveDudsToTenUpgradesToFifteenPlainPickups) {
    Arena a;
    auto& dying = a.make("enemy", 300, 300);
    const auto drop = game::loadDeathDrop(game::deathDropPath(testing_support::sourceData().game));
    constexpr int kDrops = 20000;
    std::map<std::string, int> made;
    for (int i = 0; i < kDrops; ++i) {
        game::deathDrop(dying, drop);
        // The dying enemy and the new drop are all the room holds, so whatever is not the enemy is
        // the drop. The enemy plays on in the frames below, but with no markers it stays at x 300,
        // and with no ship it fires nothing.
        for (auto* inst : a.world().allInstances())
            if (inst != &dying) {
                ++made[std::string(a.world().kinds().name(inst->kind()))];
                EXPECT_EQ(inst->x, 300);
                a.world().destroy(*inst);
            }
        a.world().runFrame();  // frees the destroyed
    }
    // Bounds are about five standard deviations.
    EXPECT_EQ(made.size(), 3u);
    // 75, 10 and 15 parts in 100 of 20000 drops give 15000, 2000 and 3000.
    EXPECT_NEAR(made["object3061"], 15000, 310);
    EXPECT_NEAR(made["object310"], 2000, 210);
    EXPECT_NEAR(made["object352"], 3000, 250);
}

TEST(KillAccounting, TwoKillsInOneStepPayTwiceAndRollTheirOwnDrops) {
    Arena a;
    auto& one = a.make("enemy", 300, 200);
    auto& two = a.make("turret21", 300, 500);
    a.set(one, "hp", 0);
    // Below zero kills just as zero does, fractions included.
    a.set(two, "hp", -0.5);
    a.frames();
    EXPECT_EQ(a.global(Global::points), 60 + 250);
    EXPECT_EQ(a.global(Global::roundpoints), 2);
    EXPECT_EQ(a.drops(), 2u);

    // Each drop takes a fresh seed: two drops made back to back often differ.
    auto& at = a.make("enemy", 300, 300);
    const auto drop = game::loadDeathDrop(game::deathDropPath(testing_support::sourceData().game));
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        game::deathDrop(at, drop);
        game::deathDrop(at, drop);
        const auto made = a.world().allInstances();
        // The drops are left in the room and the list ends with the newest instances, so its last
        // two are the pair just made.
        const auto last = made.size() - 1;
        if (made[last]->kind() != made[last - 1]->kind()) ++differ;
    }
    // Two kinds match with chance 0.75² + 0.10² + 0.15² = 0.595, so about 81 of 200 pairs differ.
    // Drops sharing one seed would always match and leave this at 0.
    EXPECT_GT(differ, 40);  // about 41 in 100 pairs differ
}

}  // namespace
