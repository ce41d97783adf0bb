// Every quoted include of a checked folder must name its own folder or one the build lets it use
// (the rules CMake writes from each library's dependencies), and only the desktop back ends may
// include SDL. A forbidden include fails here even when it would happen to compile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Rules = std::map<std::string, std::set<std::string>>;  // folder -> folders it may include

Rules readRules(const fs::path& file) {
    Rules rules;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        std::istringstream uses(line.substr(colon + 1));
        std::set<std::string>& allowed = rules[line.substr(0, colon)];
        for (std::string folder; uses >> folder;) allowed.insert(folder);
    }
    return rules;
}

// The folder part of a path relative to the source root, with forward slashes.
std::string folderOf(const fs::path& relative) { return relative.parent_path().generic_string(); }

// Checks every source file under the rules' folders; returns one line per forbidden include.
std::vector<std::string> violations(const fs::path& root, const Rules& rules) {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex sdl(R"(^\s*#\s*include\s*<SDL)");
    std::vector<std::string> found;
    for (const auto& [folder, allowed] : rules) {
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            const fs::path path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            std::ifstream in(path);
            int lineNo = 0;
            for (std::string line; std::getline(in, line);) {
                ++lineNo;
                const std::string where = fs::relative(path, root).generic_string() + ":" + std::to_string(lineNo);
                std::smatch m;
                if (std::regex_search(line, m, quoted)) {
                    const std::string target = folderOf(m[1].str());
                    if (target != folder && !allowed.contains(target))
                        found.push_back(where + ": " + folder + " may not include " + m[1].str());
                } else if (folder != "engine/sdl" && std::regex_search(line, sdl)) {
                    found.push_back(where + ": only engine/sdl may include SDL");
                }
            }
        }
    }
    return found;
}

TEST(IncludeGraph, EveryFolderIncludesOnlyWhatItsLibraryMayUse) {
    const Rules rules = readRules(STARLANE_INCLUDE_RULES);
    for (const char* folder :
         {"engine/core", "engine/headless", "engine/sdl", "game/common", "game/state", "game/player", "game/enemies",
          "game/waves", "game/bosses", "game/screens", "game/ads", "game", "app"})
        EXPECT_TRUE(rules.contains(folder)) << folder << " has no include rule";
    const std::vector<std::string> bad = violations(STARLANE_SOURCE_DIR, rules);
    std::string all;
    for (const std::string& line : bad) all += line + "\n";
    EXPECT_TRUE(bad.empty()) << all;
}

TEST(IncludeGraph, ForbiddenIncludesAreFound) {
    const testing_support::TempFolder temp;
    const fs::path& root = temp.path();
    fs::create_directories(root / "engine/core");
    fs::create_directories(root / "game/waves");
    std::ofstream(root / "engine/core/a.h") << "#include \"game/waves/waves.h\"\n#include <SDL.h>\n";
    std::ofstream(root / "game/waves/b.cpp") << "#include \"game/waves/waves.h\"\n#include \"game/bosses/x.h\"\n"
                                                "#include \"game/common/y.h\"\n";
    const Rules rules{{"engine/core", {}}, {"game/waves", {"engine/core", "game/common"}}};
    const std::vector<std::string> bad = violations(root, rules);
    ASSERT_EQ(bad.size(), 3u);
    EXPECT_EQ(bad[0], "engine/core/a.h:1: engine/core may not include game/waves/waves.h");
    EXPECT_EQ(bad[1], "engine/core/a.h:2: only engine/sdl may include SDL");
    EXPECT_EQ(bad[2], "game/waves/b.cpp:2: game/waves may not include game/bosses/x.h");
}

}  // namespace
