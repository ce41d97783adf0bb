// The level and unlock tables refuse bad lines, naming the file and the line.
#include <gtest/gtest.h>

#include <fstream>

#include "game/state/tables.h"
#include "support/test_world.h"

namespace {

using testing_support::TempFolder;

// Writes the text to table.txt in a fresh folder, runs the loader that `levels` picks and returns
// its message, or "accepted" when it throws nothing. Only std::runtime_error becomes text; another
// exception type leaves the function and fails the test.
std::string errorOf(const std::string& text, bool levels) {
    TempFolder folder;
    const auto file = folder.path() / "table.txt";
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // a loader opens it.
    std::ofstream(file) << text;
    try {
        if (levels) game::loadLevelTable(file);
        else game::loadUnlockTable(file);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

TEST(StateTables, BadLevelTablesNameTheLine) {
    const std::string good = "1 1 ra w1 15 rb\n1 2 rb w2 12 lvlselect\n";
    const struct {
        const char* fault;
        std::string text;
        const char* message;
        // clang-format off
    } cases[] = {
        {"a word too few", "1 1 ra w1 15\nendless 2 rx\n", "table.txt:1: expected"},
        {"threshold 0", "1 1 ra w1 0 lvlselect\nendless 2 rx\n", "table.txt:1: a threshold"},
        {"a round skipped", "1 1 ra w1 15 rb\n1 3 rb w2 12 lvlselect\nendless 2 rx\n", "table.txt:2: round 3 out of order"},
        {"a level skipped", good + "3 1 rc w3 5 lvlselect\nendless 4 rx\n", "table.txt:3: level 3 out of order"},
        {"a broken chain", "1 1 ra w1 15 rz\n1 2 rb w2 12 lvlselect\nendless 2 rx\n", "table.txt:1: round 1 leads to 'rz'"},
        {"a watcher twice", "1 1 ra w1 15 rb\n1 2 rb w1 12 lvlselect\nendless 2 rx\n", "table.txt:2: watcher 'w1'"},
        {"no endless set", good, "the endless set is missing"},
        {"the wrong endless set", good + "endless 3 rx\n", "must be set 2"},
    };
    // clang-format on
    EXPECT_EQ(errorOf(good + "endless 2 rx\n", true), "accepted");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_NE(errorOf(c.text, true).find(c.message), std::string::npos) << errorOf(c.text, true);
    }
}

TEST(StateTables, BadUnlockTablesNameTheLine) {
    EXPECT_EQ(errorOf("0 b0 p0 64 544\n1 b1 p1 160 608\n", false), "accepted");
    EXPECT_NE(errorOf("0 b0 p0 64 544\n2 b2 p2 160 608\n", false).find("table.txt:2: power 2 out of order"),
              std::string::npos);
    EXPECT_NE(errorOf("0 b0 p0 64\n", false).find("table.txt:1: expected"), std::string::npos);
}

}  // namespace
