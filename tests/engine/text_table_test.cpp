/*
 * Checks the reader of whitespace-separated tables whose header names the columns. Each test
 * writes a text into a temporary folder and reads it with the columns kind, hp and speed. The
 * fixture turns a thrown error into its message, so one list of cases covers faults in the header
 * and in the cells.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/text_lines.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class TextTableTest : public ::testing::Test {
protected:
    // Each call overwrites the same file. The unnamed stream closes at the end of its statement,
    // so the text is on disk before the path is returned.
    std::filesystem::path write(const std::string& text) {
        const auto file = folder_.path() / "table.txt";
        std::ofstream(file) << text;
        return file;
    }
    // The message of the error reading `text` with the columns kind, hp, speed.
    std::string errorOf(const std::string& text) {
        try {
            const Table table(write(text), {"kind", "hp", "speed"});
            // Number errors arise when a cell is read as a number, so building the table is not
            // enough and every row has to be visited.
            for (const auto& row : table.rows()) {
                row.whole("hp", 100);
                row.realOrNone("speed");
            }
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

private:
    testing_support::TempFolder folder_;
};

TEST_F(TextTableTest, ReadsRowsByColumnNameInAnyOrder) {
    const Table table(write("# kinds\nspeed kind hp   # any order\n-2.5 enemy 8\n- turret 10  # no speed\n"),
                      {"kind", "hp", "speed"});
    ASSERT_EQ(table.rows().size(), 2u);
    const auto& first = table.rows()[0];
    EXPECT_EQ(first.word("kind"), "enemy");
    EXPECT_EQ(first.whole("hp"), 8);
    EXPECT_EQ(first.realOrNone("speed"), -2.5);
    EXPECT_EQ(table.rows()[1].realOrNone("speed"), std::nullopt);
    EXPECT_EQ(first.where(), table.file().string() + ":3");
}

TEST_F(TextTableTest, ErrorsNameTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* error;  // after "file:"
    };
    const Case cases[] = {
        {"", "table.txt: the header line naming the columns is missing"},
        {"kind hp\n", "table.txt:1: speed: column missing"},
        {"kind hp speed hp\n", "table.txt:1: hp: column named twice"},
        {"kind hp speed colour\n", "table.txt:1: colour: unknown column"},
        {"kind hp speed\nenemy 8\n", "table.txt:2: expected 3 words, one per column, got 2"},
        {"kind hp speed\nenemy 8 1\n\nturret x 1\n", "table.txt:4: hp: bad whole number 'x' (0 to 100)"},
        {"kind hp speed\nenemy 101 1\n", "table.txt:2: hp: bad whole number '101' (0 to 100)"},
        {"kind hp speed\nenemy -1 1\n", "table.txt:2: hp: bad whole number '-1' (0 to 100)"},
        {"kind hp speed\nenemy 8 fast\n", "table.txt:2: speed: bad number 'fast'"},
    };
    for (const auto& c : cases) {
        const std::string error = errorOf(c.text);
        // Cuts off the temporary folder, whose path is not known beforehand.
        const auto name = error.find("table.txt");
        EXPECT_EQ(name == std::string::npos ? error : error.substr(name), c.error) << c.text;
    }
}

}  // namespace
}  // namespace engine
