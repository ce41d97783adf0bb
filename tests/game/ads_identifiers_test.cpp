// The advertising identifiers file: every setting once, as quoted text; anything else stops the
// start with a message naming the file and the line.
#include <gtest/gtest.h>

#include <fstream>

#include "ads_support.h"
#include "support/temp_folder.h"

namespace {

// A set drops duplicates, so its size equals the number of settings when no two of them share a
// value.
TEST(AdIdentifiers, TheGamesFileGivesEverySettingItsOwnValue) {
    std::set<std::string> values;
    for (int slot = 0; slot < static_cast<int>(game::AdId::count); ++slot)
        values.insert(ads_test::ids()[static_cast<game::AdId>(slot)]);
    EXPECT_EQ(values.size(), static_cast<std::size_t>(game::AdId::count));
    EXPECT_FALSE(values.contains(""));
}

TEST(AdIdentifiers, AMissingOrMalformedFileIsRefusedNamingWhere) {
    std::string complete;
    // Writes one line per setting, with its slot number in the value: slot 0 gets "v0", slot 7
    // gets "v7".
    for (int slot = 0; slot < static_cast<int>(game::AdId::count); ++slot)
        complete += std::string(game::adIdName(static_cast<game::AdId>(slot))) + " \"v" + std::to_string(slot) + "\"\n";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {complete + "app_id \"again\"\n", "ids.txt:11: setting 'app_id' given twice"},
        {complete + "app_id3 \"x\"\n", "ids.txt:11: unknown setting 'app_id3'"},
        {"app_id starlane\n", "ids.txt:1: expected a \"quoted\" text"},
        {"app_id \"\"\n", "ids.txt:1: setting 'app_id' is empty"},
        {"app_id \"a\" \"b\"\n", "ids.txt:1: expected 'SETTING \"VALUE\"'"},
        {"# nothing but a comment\n", "ids.txt: setting 'app_id' is missing"},
        {complete.substr(0, complete.rfind("test_interstitial_id_other")),
         "setting 'test_interstitial_id_other' is missing"},
    };
    testing_support::TempFolder folder;
    const auto file = folder.path() / "ids.txt";
    for (const Case& c : cases) {
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // the loader reads this case's text alone.
        std::ofstream(file) << c.text;
        try {
            game::loadAdIdentifiers(file);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    std::ofstream(file) << complete;
    // rewarded_id is slot 7 counted from zero, hence "v7".
    EXPECT_EQ(game::loadAdIdentifiers(file)[game::AdId::rewarded_id], "v7");
    EXPECT_THROW(game::loadAdIdentifiers(folder.path() / "absent.txt"), std::runtime_error);
}

}  // namespace
