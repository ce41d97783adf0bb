// The headless runner played by touches alone from the first room: the road into level 1's first
// round (the window smoke test plays the same script), and "Quit" ending the run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/headless/runner.h"
#include "support/real_game.h"
#include "support/temp_folder.h"

namespace {

using testing_support::realGame;
using testing_support::TempFolder;

// Runs the script from the first room and returns the report lines, the final one last.
std::string runScript(const std::filesystem::path& script, const TempFolder& folder, std::uint64_t frames) {
    std::ostringstream report;
    std::ostringstream errors;
    const int status =
        engine::headless::runHeadless(realGame(), {7, folder.path(), std::nullopt, frames, script, &report}, errors);
    EXPECT_EQ(status, 0) << errors.str();
    return report.str();
}

TEST(Road, TouchesAloneLeadFromTheMainMenuIntoTheFirstRound) {
    const TempFolder folder;
    const std::string report =
        runScript(std::filesystem::path(STARLANE_SOURCE_DIR) / "tests/desktop/road_script.txt", folder, 240);
    EXPECT_NE(report.find(R"("rooms":["rmmenu","lvlselect","rmfirst","room247","rmfirstr1"])"), std::string::npos)
        << report;
    EXPECT_NE(report.find(R"("playerspaceship":[{)"), std::string::npos) << "the ship flies in round 1";
}

TEST(Road, QuitOnTheMainMenuEndsTheRun) {
    const TempFolder folder;
    const auto script = folder.path() / "quit.txt";
    std::ofstream(script) << "5 touch 700 100\n6 lift\n10 touch 400 540\n14 lift\n";
    const std::string report = runScript(script, folder, 600);
    EXPECT_NE(report.find(R"("frame":14,"room":"rmmenu","room_index":0,"final":true,"running":false)"),
              std::string::npos)
        << report;
}

}  // namespace
