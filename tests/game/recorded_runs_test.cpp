// Recorded headless runs: every run listed in tests/regression/runs.txt must give, byte for byte,
// the report recorded for it. They cover every subsystem the game has, so a change meant to leave
// behaviour alone (a faster engine, say) shows at once if it does not.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/runner.h"
#include "support/real_game.h"
#include "support/temp_folder.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::path(STARLANE_SOURCE_DIR) / "tests" / "regression";

struct RecordedRun {
    std::string name, script, room;
    std::uint64_t seed = 0;
};

std::vector<RecordedRun> runs() {
    std::ifstream in(kFolder / "runs.txt");
    std::vector<RecordedRun> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        RecordedRun r;
        if (fields >> r.name >> r.script >> r.room >> r.seed) out.push_back(r);
    }
    return out;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line where the two texts differ, for a message one can act on.
std::string firstDifference(const std::string& recorded, const std::string& now) {
    std::istringstream a(recorded), b(now);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "same lines, different bytes";
        if (la != lb || moreA != moreB)
            return "line " + std::to_string(line) + "\n recorded: " + (moreA ? la : "(end)") +
                   "\n now:      " + (moreB ? lb : "(end)");
    }
}

TEST(RecordedRuns, EveryRunGivesItsRecordedReport) {
    const auto& game = testing_support::realGame();
    const auto all = runs();
    ASSERT_FALSE(all.empty());
    for (const RecordedRun& r : all) {
        SCOPED_TRACE(r.name);
        testing_support::TempFolder data;
        engine::headless::HeadlessOptions options;
        options.seed = r.seed;
        options.dataDir = data.path();
        if (r.room != "-") {
            options.firstRoom = game.rooms.find(r.room);
            ASSERT_GE(*options.firstRoom, 0) << "unknown room " << r.room;
        }
        options.script = kFolder / "scripts" / (r.script + ".txt");
        std::ostringstream report, errors;
        options.report = &report;
        ASSERT_EQ(engine::headless::runHeadless(game, options, errors), 0) << errors.str();
        const std::string recorded = readAll(kFolder / "reports" / (r.name + ".jsonl"));
        ASSERT_FALSE(recorded.empty()) << "no recorded report";
        EXPECT_TRUE(report.str() == recorded) << firstDifference(recorded, report.str());
    }
}

}  // namespace
