// The progress map and "state.dat": exact round trips, bad files that change nothing, saves that
// fail at every step of the write, and the guard against writing progress back down.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/storage.h"
#include "engine/headless/recording.h"
#include "engine/headless/services.h"
#include "state_support.h"
#include "support/memory_file_system.h"

namespace {

using state_test::holder;
using state_test::savedLvlpoints;
using testing_support::realGame;
using testing_support::TestWorld;

// Despite its name this also builds files with a bad value, such as NaN or -1. Their format and
// key are right, so only a check of the value itself can turn them down.
std::vector<std::uint8_t> goodFile(double lvlpoints) {
    engine::ValueMap map;
    map.add(std::string(game::kProgressKey), lvlpoints);
    return engine::protected_format::encode(map, realGame().mapKey);
}

// A world whose data folder lives in memory, so any step of a file operation can fail.
struct MemoryWorld {
    // An empty vector means no file at all, so a test that needs a file of zero bytes must write
    // to fs.files itself. The file is added once world exists, which is early enough because
    // loading happens in world.start().
    explicit MemoryWorld(std::vector<std::uint8_t> stateFile = {}) {
        if (!stateFile.empty()) fs.files[path()] = std::move(stateFile);
    }
    std::string path(std::string_view name = game::kProgressFile) const { return "/data/" + std::string(name); }
    std::optional<double> saved() const { return savedLvlpoints(files); }
    void enter(const char* room) {
        // gotoRoom alone does not finish the change; the frame after it does, and with it comes
        // the end of the old room, where progress is saved.
        world.gotoRoom(room);
        world.runFrame();
    }
    bool logged(std::string_view part) {
        for (const auto& line : platform.lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Order matters: files is built from fs, and world from the services above it. Members are
    // built from top to bottom and destroyed from bottom to top, so world goes first.
    test_support::MemoryFileSystem fs;
    engine::Files files{"/data", fs, realGame().mapKey};
    engine::headless::RecordingAudio audio;
    engine::headless::ScriptedInput input;
    engine::headless::NullRenderer renderer;
    engine::headless::ScriptedAdService ads;
    engine::headless::RecordingPlatform platform;
    engine::World world{realGame(), engine::Services{audio, input, renderer, ads, platform, files}, 1};
};

TEST(ProgressFile, RealsSurviveSaveAndLoadBitForBit) {
    // The values with 17 digits would come back changed if the file kept only 15 of them.
    for (double value : {0.0, 1.0, 101.0, 1e23, 1e24, 1.1111111111111112e16, 1.1111111111111111e24}) {
        SCOPED_TRACE(value);
        TestWorld first(realGame());
        first.start();
        holder(first.world).setLvlpoints(value);
        state_test::enter(first, "lvlselect");
        TestWorld second(realGame(), 2, &first.temp.path());
        second.start();
        EXPECT_EQ(holder(second.world).lvlpoints(), value);
    }
}

TEST(ProgressFile, FirstRunStartsAtZeroAndWritesTheFileAtTheFirstRoomEnd) {
    TestWorld t(realGame());
    t.start();
    EXPECT_EQ(holder(t.world).lvlpoints(), 0);
    EXPECT_FALSE(t.files.exists(game::kProgressFile));
    state_test::enter(t, "lvlselect");
    EXPECT_EQ(savedLvlpoints(t.files), 0);
}

TEST(ProgressFile, KeysDSaveAndAReload) {
    TestWorld t(realGame());
    t.start();
    t.press(65);  // A without a file changes nothing
    t.frames(1);
    EXPECT_EQ(holder(t.world).lvlpoints(), 0);

    holder(t.world).setLvlpoints(101);
    // Code 68 is D. The save happens in the frame that handles the key, without a room change.
    t.press(68);
    t.frames(1);
    EXPECT_EQ(savedLvlpoints(t.files), 101);
    t.press(65);
    t.frames(1);
    EXPECT_EQ(holder(t.world).lvlpoints(), 101);
}

struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<BadFile> badFiles() {
    const auto good = goodFile(101);
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto flipped = good;
    // Changes a single bit in the middle and keeps the length, so a size check alone would not
    // notice.
    flipped[good.size() / 2] ^= 0x10;
    auto magic = good;
    magic[0] = 'X';
    // Holds the same value as the good file; encoding it under mapKey + 1 leaves the key as the
    // only thing wrong.
    engine::ValueMap other;
    other.add(std::string(game::kProgressKey), 101.0);
    engine::ValueMap withoutValue;
    withoutValue.add("points", 5.0);
    return {
        {"empty", {}},
        {"truncated", truncated},
        {"one bit flipped", flipped},
        {"wrong magic", magic},
        {"NaN", goodFile(std::numeric_limits<double>::quiet_NaN())},
        {"negative", goodFile(-1)},
        {"infinite", goodFile(std::numeric_limits<double>::infinity())},
        {"no lvlpoints", engine::protected_format::encode(withoutValue, realGame().mapKey)},
        {"written under another map key", engine::protected_format::encode(other, realGame().mapKey + 1)},
        {"huge", std::vector<std::uint8_t>(10 << 20, 0x5A)},
    };
}

TEST(ProgressFile, BadFilesAreSetAsideAndNeverUsed) {
    for (const auto& bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        // At game start: the map keeps 0; the file is set aside and a fresh one written later.
        {
            MemoryWorld m;
            m.fs.files[m.path()] = bad.bytes;
            m.world.start();
            EXPECT_EQ(holder(m.world).lvlpoints(), 0);
            // The bytes are kept unchanged under the new name, which also frees state.dat for the
            // fresh save below.
            EXPECT_EQ(m.fs.files.at(m.path("state.dat.unreadable")), bad.bytes);
            EXPECT_TRUE(m.logged("set aside"));
            m.enter("lvlselect");
            EXPECT_EQ(m.saved(), 0);
        }
        // On A: the map keeps its value.
        {
            MemoryWorld m(goodFile(101));
            m.world.start();
            // The world already holds 101 when its file is swapped, so the reload on A meets the
            // bad bytes with a good value in memory, and the next room end writes that value out
            // again.
            m.fs.files[m.path()] = bad.bytes;
            m.input.queue({engine::InputEvent::Type::KeyDown, 65, 0, {}});
            m.world.runFrame();
            EXPECT_EQ(holder(m.world).lvlpoints(), 101);
            m.enter("lvlselect");
            EXPECT_EQ(m.saved(), 101);
        }
    }
}

TEST(ProgressFile, AnExtraKeyBesideAGoodValueIsKept) {
    engine::ValueMap map;
    map.add(std::string(game::kProgressKey), 101.0);
    map.add("note", std::string("kept"));
    MemoryWorld m(engine::protected_format::encode(map, realGame().mapKey));
    m.world.start();
    EXPECT_EQ(holder(m.world).lvlpoints(), 101);
    EXPECT_FALSE(m.fs.files.contains(m.path("state.dat.unreadable")));
}

TEST(ProgressFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    MemoryWorld m(goodFile(1e4));
    m.fs.failAt(test_support::MemoryFileSystem::Step::read);
    m.world.start();
    EXPECT_EQ(holder(m.world).lvlpoints(), 0);
    // Reads work again from here, yet saving stays off for the run: the 0 in memory must not
    // replace the 10000 on disk at the room ends that follow.
    m.fs.heal();
    for (const char* room : {"lvlselect", "rmfirst", "lvlselect"}) m.enter(room);
    EXPECT_EQ(m.saved(), 1e4);
    EXPECT_FALSE(m.fs.files.contains(m.path("state.dat.unreadable")));
    EXPECT_TRUE(m.logged("no progress is saved in this run"));
}

TEST(ProgressFile, ASaveThatFailsAtAnyStepLeavesTheOldFile) {
    using Step = test_support::MemoryFileSystem::Step;
    for (Step step : {Step::open, Step::write, Step::fsync, Step::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        MemoryWorld m(goodFile(101));
        m.world.start();
        holder(m.world).setLvlpoints(111);
        // Set after start, so loading 101 succeeds and only saving fails. 111 is above 101, so the
        // guard against lower values does not stop the write.
        m.fs.failAt(step);
        m.enter("lvlselect");
        m.enter("rmfirst");
        EXPECT_EQ(m.saved(), 101);
        EXPECT_EQ(m.fs.files.size(), 1U);  // no temporary file left behind
        std::size_t failures = 0;
        for (const auto& line : m.platform.lines) failures += line.find("progress not saved") != std::string::npos;
        EXPECT_EQ(failures, 1U);  // logged once, not at every room end

        // A failed save does not switch saving off: 111 is still in memory and the next room end
        // tries again.
        m.fs.heal();
        m.enter("lvlselect");
        EXPECT_EQ(m.saved(), 111);
    }
}

TEST(ProgressFile, EachFailureCauseIsLoggedOncePerRun) {
    using Step = test_support::MemoryFileSystem::Step;
    MemoryWorld m(goodFile(101));
    m.world.start();
    // The causes alternate, so remembering just the last one would log four lines; two are
    // expected, one for each cause. The value stays at 101, and a value equal to the saved one is
    // still written.
    for (Step step : {Step::write, Step::rename, Step::write, Step::rename}) {
        m.fs.heal();
        m.fs.failAt(step);
        m.enter("lvlselect");
    }
    std::size_t failures = 0;
    for (const auto& line : m.platform.lines) failures += line.find("progress not saved") != std::string::npos;
    EXPECT_EQ(failures, 2U);
}

TEST(ProgressFile, ProgressIsNeverWrittenBackDown) {
    MemoryWorld m(goodFile(101));
    m.world.start();
    holder(m.world).setLvlpoints(0);  // as a second holder or a lost load would
    m.enter("lvlselect");
    // 0 is below the saved 101, so the write is refused and the file stays as it was. The refusal
    // is not final: 102 is higher and goes through below.
    EXPECT_EQ(m.saved(), 101);
    EXPECT_TRUE(m.logged("below the saved 101"));

    holder(m.world).setLvlpoints(102);
    m.enter("rmfirst");
    EXPECT_EQ(m.saved(), 102);
}

}  // namespace

namespace {

// Saving at room end must not depend on active instances: 11 is set, all instances but one are
// made inactive, and the change of room still has to write it.
TEST(ProgressFile, RoomChangeWhilePausedStillSaves) {
    testing_support::TestWorld t(realGame());
    t.start();
    holder(t.world).setLvlpoints(11);
    t.world.deactivateAllExcept(*t.world.allInstances().back());  // the pause takes everything out of play
    state_test::enter(t, "lvlselect");
    EXPECT_EQ(savedLvlpoints(t.files), 11.0);
}

}  // namespace
