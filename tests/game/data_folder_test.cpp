// The game finds its data beside its executable first, then in the prefix it is installed in.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/starlane.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

void makeData(const fs::path& root) {
    fs::create_directories(root / "assets" / "manifest");
    fs::create_directories(root / "game");
}

TEST(DataFolder, BesideTheExecutableThenTheInstallPrefix) {
    struct Case {
        const char* layout;
        std::vector<const char*> dataRoots;  // under the temp folder
        const char* found;                   // the root found, or "" for none
    };
    const Case cases[] = {
        {"installed", {"prefix/share/starlane"}, "prefix/share/starlane"},
        {"unpacked beside it", {"prefix/bin"}, "prefix/bin"},
        {"beside it wins", {"prefix/bin", "prefix/share/starlane"}, "prefix/bin"},
        {"a data folder without game/ is none", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        testing_support::TempFolder folder;
        const auto executable = folder.path() / "prefix" / "bin" / "starlane";
        fs::create_directories(executable.parent_path());
        for (const char* root : c.dataRoots) makeData(folder.path() / root);
        fs::create_directories(folder.path() / "prefix" / "bin" / "assets" / "manifest");  // half a data folder
        if (*c.found) {
            const auto paths = game::findData(executable);
            EXPECT_EQ(paths.assets, (folder.path() / c.found / "assets").lexically_normal());
            EXPECT_EQ(paths.game, (folder.path() / c.found / "game").lexically_normal());
        } else {
            try {
                // Only the prefix the build was configured for may still hold data (a copy
                // installed there); nothing under this folder does.
                const auto paths = game::findData(executable);
                EXPECT_NE(paths.game.string().rfind(folder.path().string(), 0), 0u) << paths.game;
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find((folder.path() / "prefix" / "share" / "starlane").string()),
                          std::string::npos)
                    << e.what();
            }
        }
    }
}

}  // namespace
