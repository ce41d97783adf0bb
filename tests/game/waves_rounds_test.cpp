// Every normal round of every level, played from the headless runner: the script kills whatever
// the spawner lays by setting the laid kinds' `hp` to 0, and the round's watcher moves on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/headless/runner.h"
#include "game/starlane.h"
#include "game/state/tables.h"
#include "support/real_game.h"
#include "support/source_data.h"
#include "support/temp_folder.h"

namespace {

// The script repeats its kills on every frame from 1 to this one, so enemies laid after the first
// wave die as well.
constexpr int kFrames = 40;

// Tells a normal round from a boss round by the room's placements alone, without running the room.
bool holdsSpawner(const engine::GameDefinition& game, const std::string& room) {
    const auto spawner = game.kinds.require("spawner");
    const auto& placements = game.rooms.get(game.rooms.find(room)).placements;
    return std::any_of(placements.begin(), placements.end(), [&](const auto& p) { return p.kind == spawner; });
}

TEST(WaveRounds, EveryNormalRoundIsWonByKillingWhatTheSpawnerLays) {
    const auto& game = testing_support::realGame();
    testing_support::TempFolder folder;
    const auto script = folder.path() / "kill_waves.txt";
    {
        // The inner block closes the stream, so the script is complete on disk before the first
        // run reads it.
        std::ofstream out(script);
        for (int frame = 1; frame <= kFrames; ++frame)
            for (const char* kind : {"enemy", "enemy3", "enemy3_2", "enemy4_2", "enemy2", "turret2", "turret"})
                out << frame << " field " << kind << " hp 0\n";
    }
    int normalRounds = 0;
    for (const auto& round : game::loadLevelTable(game::levelTablePath(testing_support::sourceData().game)).rounds) {
        if (!holdsSpawner(game, round.room)) continue;
        ++normalRounds;
        SCOPED_TRACE(round.room);
        engine::headless::HeadlessOptions options;
        // The running count doubles as the seed: each round gets a different one, and the same one
        // again on every test run.
        options.seed = static_cast<std::uint64_t>(normalRounds);
        options.dataDir = folder.path();
        options.firstRoom = game.rooms.find(round.room);
        options.script = script;
        std::ostringstream report, errors;
        options.report = &report;
        ASSERT_EQ(engine::headless::runHeadless(game, options, errors), 0) << errors.str();
        // The list must open with the round's room and go straight to its successor: a round ra
        // leading to rb needs "rooms":["ra","rb". The closing bracket is left out because the run
        // may go on into later rooms.
        const std::string entered = "\"rooms\":[\"" + round.room + "\",\"" + round.next + "\"";
        EXPECT_NE(report.str().find(entered), std::string::npos) << report.str().substr(0, 400);
    }
    // 202 rounds must have been played; without this count the test would also pass if
    // holdsSpawner turned every round away.
    EXPECT_EQ(normalRounds, 211 - 9);  // every round but the nine boss rounds
}

}  // namespace
