// The saved files as a player's disk may hold them: a named pipe or a folder in place of a file,
// saves that keep failing. The game never blocks on them, names the cause in the debug log once,
// and treats them as files it cannot read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "game/state/room_saver.h"
#include "state_support.h"

namespace {

using testing_support::realGame;
using testing_support::TestWorld;

std::size_t logged(const TestWorld& t, const std::string& line) {
    return static_cast<std::size_t>(std::count(t.platform.lines.begin(), t.platform.lines.end(), line));
}

enum class Thing { pipe, folder };
constexpr std::pair<Thing, const char*> kThings[] = {{Thing::pipe, "is a named pipe"},
                                                     {Thing::folder, "is a directory"}};

void make(Thing thing, const std::filesystem::path& at) {
    if (thing == Thing::pipe) ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
    else std::filesystem::create_directories(at / "inside");
}

TEST(SavedFiles, AProgressFileThatIsNotAFileIsNeverReadNorWrittenOver) {
    for (const auto& [thing, what] : kThings) {
        SCOPED_TRACE(what);
        TestWorld t(realGame());
        const auto file = t.temp.path() / game::kProgressFile;
        make(thing, file);
        t.start();
        for (const char* room : {"lvlselect", "rmfirstr1", "lvlselect"}) state_test::enter(t, room);
        EXPECT_EQ(logged(t, std::string("progress not loaded: state.dat: cannot be read: ") + what +
                                "; no progress is saved in this run"),
                  1u);
        EXPECT_EQ(logged(t, "progress not saved: state.dat could not be read in this run"), 1u);
        EXPECT_FALSE(std::filesystem::is_regular_file(file));
        EXPECT_FALSE(std::filesystem::exists(t.temp.path() / "state.dat.unreadable"));
    }
}

TEST(SavedFiles, ARoomFileThatIsNotAFileIsReportedOnceAndReplacedWhenItCanBe) {
    for (const auto& [thing, what] : kThings) {
        SCOPED_TRACE(what);
        TestWorld t(realGame());
        const auto file = t.temp.path() / game::kRoomFile;
        make(thing, file);
        t.start();  // the main menu reads the file
        for (const char* room : {"rmfirstr2", "rmfirstr3"}) state_test::enter(t, room);
        EXPECT_EQ(logged(t, std::string("save.sav not read: save.sav: cannot be read: ") + what), 1u);
        if (thing == Thing::pipe) {
            EXPECT_EQ(game::loadgame(t.world), 8);  // the pipe went; the room saver's file stands there
        } else {
            EXPECT_EQ(logged(t, "save.sav not written: save.sav: cannot put the new file in place: is a directory"),
                      1u);
            EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
        }
    }
}

}  // namespace
