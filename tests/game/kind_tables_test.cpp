// The per-kind tables of the enemies and the player are read at start, and a fault in one stops
// the game with the file, the line and the column, before any of its numbers is used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "game/starlane.h"
#include "support/source_data.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Builds the game from a copy of its data folder in which `file` has `from` replaced by `to`, and
// returns the error, or "accepted".
std::string errorWith(const std::string& file, const std::string& from, const std::string& to) {
    testing_support::TempFolder folder;
    const auto real = testing_support::sourceData();
    fs::copy(real.game, folder.path() / "game", fs::copy_options::recursive);
    const auto edited = folder.path() / "game" / file;
    const std::string text = readAll(edited);
    const auto at = text.find(from);
    if (at == std::string::npos) return "'" + from + "' is not in " + file;
    std::ofstream(edited) << text.substr(0, at) + to + text.substr(at + from.size());
    try {
        game::makeDefinition({real.assets, folder.path() / "game"}, false);
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        const auto name = message.find(fs::path(file).filename().string());
        return name == std::string::npos ? message : message.substr(name);
    }
    return "accepted";
}

TEST(KindTables, FaultsNameTheFileLineAndColumn) {
    const struct {
        const char* fault;
        const char* file;
        const char* from;
        const char* to;
        const char* error;  // a regular expression over the message from the file's name on
    } cases[] = {
        {"a hit point value that is none", "enemies/hostiles.txt", "enemy3            8 ", "enemy3            - ",
         R"(hostiles\.txt:\d+: hp: bad number '-')"},
        {"a kind no enemy has", "enemies/hostiles.txt", "enemy2            8", "enemy9            8",
         R"(hostiles\.txt: no row for kind 'enemy2')"},
        {"a row no family uses", "enemies/hostiles.txt", "# the hazards\n", "enemy99 1 1 - - -\n",
         R"(hostiles\.txt:\d+: kind: no enemy kind 'enemy99' uses this row)"},
        {"a kind listed twice", "enemies/hostiles.txt", "# the hazards\n", "enemy3 1 1 - - -\n",
         R"(hostiles\.txt:\d+: kind: kind 'enemy3' listed twice)"},
        {"a drop kind no kinds.txt lists", "enemies/death_drop.txt", "object310   10", "object311   10",
         R"(death_drop\.txt:\d+: kind 'object311', which no kinds.txt lists)"},
        {"an empty run", "enemies/death_drop.txt", "object352   15", "object352   0",
         R"(death_drop\.txt:\d+: entries: a run holds at least one entry)"},
        {"ships out of order", "player/ships.txt", "spaceshiptwo ", "spaceshipsix ",
         R"(ships\.txt:\d+: kind: expected ship kind 'spaceshiptwo' here)"},
        {"a frame of no steps", "player/ships.txt", "spaceshipthree   6", "spaceshipthree   0",
         R"(ships\.txt:\d+: frame_steps: a frame shows for at least one step)"},
    };
    for (const auto& c : cases) {
        const std::string error = errorWith(c.file, c.from, c.to);
        EXPECT_TRUE(std::regex_match(error, std::regex(c.error))) << c.fault << ": " << error;
    }
}

}  // namespace
