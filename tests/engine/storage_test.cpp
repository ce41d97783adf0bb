/*
 * Exercises saving and loading of keyed value maps and lists of reals through Files, first on an
 * in-memory file system that can be told to fail at a chosen step, then on the real disk in
 * temporary folders. The usual path is to build a small map with progress(), save it or plant raw
 * bytes under its name, load it back and check the points or the kind of error. The fixture shares
 * one MemoryFileSystem with its Files, so planted bytes are what the next load reads. A failure
 * set with failAt stays in force until heal, which has to come before the files are used normally
 * again.
 */
#include "engine/core/storage.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "probe.h"
#include "support/memory_file_system.h"
#include "support/test_world.h"

namespace {

using engine::Files;
using engine::StorageError;
using engine::ValueMap;
using test_support::MemoryFileSystem;
using Bytes = std::vector<std::uint8_t>;

// Files and the direct calls to encode must agree on this key: a map encoded with kKey + 1 is
// refused as badContent below.
constexpr std::uint64_t kKey = 0x5eed'c0de'1234'abcdULL;

// Values that a careless conversion would change: 1e23 has no exact double, 1.1111111111111112e16
// needs all 17 digits, -0.0 differs from 0 only in its sign bit, 5e-324 is the smallest positive
// double, and the largest one overflows if its text is rounded up. NaN is left out because
// writeReals refuses it.
const std::vector<double> kExactReals{
    0,
    1,
    101,
    1e23,
    1e24,
    1.1111111111111111e24,
    1.1111111111111112e16,
    -0.0,
    0.1,
    -2.5,
    5e-324,
    std::numeric_limits<double>::max(),
};

// The bad-file test depends on this exact shape: two entries, the first with the nine-letter key
// lvlpoints. Adding an entry or renaming that key means changing the plain values given to
// withPlainWord.
ValueMap progress(double points) {
    ValueMap map;
    map.add("lvlpoints", points);
    map.add("name", std::string("pilot"));
    return map;
}

// An accepted map is recorded as a test failure before io is returned, so the caller can go on
// with its other cases, and a caller that expects io still fails.
StorageError::Kind errorKind(const std::variant<ValueMap, StorageError>& loaded) {
    EXPECT_TRUE(std::holds_alternative<StorageError>(loaded)) << "a bad file was accepted";
    return std::holds_alternative<StorageError>(loaded) ? std::get<StorageError>(loaded).kind : StorageError::Kind::io;
}

// GoogleTest builds a new fixture for each test, so every one begins with an empty disk. fs is
// declared before files because files is constructed from it.
class StorageTest : public ::testing::Test {
protected:
    MemoryFileSystem fs;
    Files files{"/data", fs, kKey};

    // Goes straight to the stored bytes, past name checks and encoding. Naming a file that is not
    // there creates an empty one, so absence has to be tested with files.exists or by clearing
    // fs.files.
    Bytes& onDisk(const std::string& name) { return fs.files["/data/" + name]; }
    // Gives nothing both when the load fails and when lvlpoints is absent or not a real, so
    // comparing the result with a number checks the whole path at once.
    std::optional<double> loadedPoints(std::string_view name) {
        auto loaded = files.loadMap(name);
        if (auto* map = std::get_if<ValueMap>(&loaded)) return map->findReal("lvlpoints");
        return std::nullopt;
    }
};

TEST(ValueMapTest, AddKeepsReplaceOverwritesAndTypedFindsCheckTheType) {
    ValueMap map;
    map.add("a", 1.0);
    map.add("a", 2.0);
    // Unlike add, which leaves a at 1.0, replace overwrites and may change the type too: b goes
    // from text to 3.0.
    map.replace("b", std::string("text"));
    map.replace("b", 3.0);
    map.add("c", std::string("word"));
    EXPECT_EQ(map.findReal("a"), 1.0);
    EXPECT_EQ(map.findReal("b"), 3.0);
    EXPECT_EQ(map.findText("c"), "word");
    // A find for the wrong type gives nothing instead of converting the value.
    EXPECT_EQ(map.findReal("c"), std::nullopt);
    EXPECT_EQ(map.findText("a"), std::nullopt);
    EXPECT_EQ(map.find("missing"), std::nullopt);
    EXPECT_EQ(map.size(), 3u);
}

// Reals are compared by their bits, because == would accept 0 in place of -0.0 and would reject a
// NaN that came back unchanged.
TEST_F(StorageTest, MapsAndRealsRoundTripBitExactly) {
    ValueMap map;
    for (std::size_t i = 0; i < kExactReals.size(); ++i) map.add("real" + std::to_string(i), kExactReals[i]);
    // A NaN with extra payload bits, which survive only if the map file stores the double's bits
    // as they are.
    map.add("nan", std::bit_cast<double>(0x7ff8'0000'0000'0123ULL));
    // Covers empty, plain, non-ASCII and zero-containing text. The explicit length 3 keeps the
    // bytes after the zero, where a plain C string would end.
    const std::vector<std::string> texts{"", "hello", "\xC3\xBC\xC3\xB1\xC3\xAF", std::string("a\0b", 3)};
    for (std::size_t i = 0; i < texts.size(); ++i) map.add("text" + std::to_string(i), texts[i]);

    ASSERT_EQ(files.saveMap(map, "state.dat"), std::nullopt);
    auto loaded = files.loadMap("state.dat");
    // The message is evaluated only when the assertion fails, which is when the variant does hold
    // a StorageError.
    ASSERT_TRUE(std::holds_alternative<ValueMap>(loaded)) << std::get<StorageError>(loaded).message;
    const auto& back = std::get<ValueMap>(loaded);
    // With equal sizes, finding every saved key in the loop also proves that no extra entry was
    // loaded.
    ASSERT_EQ(back.size(), map.size());
    for (const auto& [key, value] : map.entries()) {
        auto got = back.find(key);
        ASSERT_TRUE(got) << key;
        if (const auto* real = std::get_if<double>(&value)) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(std::get<double>(*got)), std::bit_cast<std::uint64_t>(*real)) << key;
        } else {
            EXPECT_EQ(*got, value) << key;
        }
    }

    // The same values go through the text format, where each real must be written with enough
    // digits to read back as the same double.
    ASSERT_EQ(files.writeReals("save.sav", kExactReals), std::nullopt);
    auto reals = files.readReals("save.sav");
    ASSERT_TRUE(std::holds_alternative<std::vector<double>>(reals));
    const auto& readBack = std::get<std::vector<double>>(reals);
    ASSERT_EQ(readBack.size(), kExactReals.size());
    for (std::size_t i = 0; i < kExactReals.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(readBack[i]), std::bit_cast<std::uint64_t>(kExactReals[i]))
            << kExactReals[i];
    }
}

// Every case damages a copy of one good file and must give badContent. The label in each
// expectation tells which of the many generated cases failed.
TEST_F(StorageTest, EveryBadMapFileIsReportedWithoutAPartialMap) {
    const Bytes good = engine::protected_format::encode(progress(101), kKey);
    auto withByte = [&](std::size_t at, std::uint8_t xorMask) {
        Bytes bytes = good;
        bytes[at] ^= xorMask;
        return bytes;
    };
    // Layout offsets: 0 magic, 4 version, 8 entry count, 12 first key length ("lvlpoints", 9).
    auto withPlainWord = [&](std::size_t at, std::uint32_t plain, std::uint32_t wanted) {
        Bytes bytes = good;
        // XORing a stored byte with plain ^ wanted turns one value into the other under any XOR
        // mask, without knowing the mask. For the entry count, 2 ^ 0xFFFFFFFF is 0xFFFFFFFD, so
        // the byte at 8 is XORed with 0xFD and the next three with 0xFF, low byte first. The plain
        // argument must be the value really stored there.
        for (int i = 0; i < 4; ++i) bytes[at + i] ^= static_cast<std::uint8_t>((plain ^ wanted) >> (8 * i));
        return bytes;
    };
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes oversized = good;
    // Growing the good file keeps its valid beginning, so the header alone gives no reason to
    // refuse it.
    oversized.resize(10 * 1024 * 1024, 0xAB);

    // The first key starts at 16, right after its four-byte length at 12, which leaves good.size()
    // - 16 bytes for it. Asking for one more tests the exact edge of the bounds check, and
    // 0xFFFFFFFF tests lengths that could wrap when added to an offset.
    std::vector<std::pair<std::string, Bytes>> cases{
        {"empty", {}},
        {"wrong magic", withByte(0, 0x20)},
        {"wrong version", withByte(4, 0x02)},
        {"huge entry count", withPlainWord(8, 2, 0xFFFF'FFFF)},
        {"huge key length", withPlainWord(12, 9, 0xFFFF'FFFF)},
        {"key length one past the end", withPlainWord(12, 9, static_cast<std::uint32_t>(good.size() - 16 + 1))},
        {"trailing junk", trailing},
        {"over the size limit", oversized},
        {"written with another key", engine::protected_format::encode(progress(101), kKey + 1)},
    };
    // Starts at 1 because the empty file is already a case, and stops one byte short of the
    // complete file.
    for (std::size_t size = 1; size < good.size(); ++size) {
        cases.push_back(
            {"truncated to " + std::to_string(size), Bytes(good.begin(), good.begin() + static_cast<long>(size))});
    }
    // Damages each bit of the file in turn, so no part may go unchecked: bit 10, for example, is
    // byte 1 with mask 4.
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        cases.push_back(
            {"bit " + std::to_string(bit) + " flipped", withByte(bit / 8, static_cast<std::uint8_t>(1u << (bit % 8)))});
    }

    for (const auto& [label, bytes] : cases) {
        onDisk("state.dat") = bytes;
        EXPECT_EQ(errorKind(files.loadMap("state.dat")), StorageError::Kind::badContent) << label;
    }
    // A missing file has its own kind, apart from the empty file above, which exists and has bad
    // content.
    fs.files.clear();
    EXPECT_EQ(errorKind(files.loadMap("state.dat")), StorageError::Kind::missing);
    onDisk("state.dat") = good;
    // The undamaged bytes load, so the refusals above come from the damage and not from the key or
    // the way the bytes were planted.
    EXPECT_EQ(loadedPoints("state.dat"), 101);
}

TEST_F(StorageTest, ReadErrorIsToldApartFromBadContentAndBadFilesAreSetAside) {
    ASSERT_EQ(files.saveMap(progress(10000), "state.dat"), std::nullopt);
    // The stored bytes stay good while reading fails, so badContent here would wrongly condemn a
    // file that may load next time.
    fs.failAt(MemoryFileSystem::Step::read);
    EXPECT_EQ(errorKind(files.loadMap("state.dat")), StorageError::Kind::io);
    fs.heal();

    ASSERT_TRUE(files.setAside("state.dat"));
    EXPECT_FALSE(files.exists("state.dat"));
    // Setting aside moves the file without changing it, so a good one still loads under its new
    // name.
    EXPECT_EQ(loadedPoints("state.dat.unreadable"), 10000);
    EXPECT_FALSE(files.setAside("state.dat")) << "nothing left to set aside";
}

// Every file set aside is kept, newest as ".unreadable", older ones numbered; past five the oldest
// goes. A copy that cannot be moved on stops the set-aside, so none is written over.
TEST_F(StorageTest, SetAsideFilesAreNumberedAndTheOldestDropped) {
    // The single byte records the round that wrote the file. After seven rounds the five names
    // hold 7, 6, 5, 4 and 3, and the files of rounds 1 and 2 are gone.
    for (std::uint8_t bad = 1; bad <= 7; ++bad) {
        onDisk("state.dat") = {bad};
        ASSERT_TRUE(files.setAside("state.dat")) << int(bad);
    }
    EXPECT_EQ(files.list(),
              (std::vector<std::string>{"state.dat.unreadable", "state.dat.unreadable.1", "state.dat.unreadable.2",
                                        "state.dat.unreadable.3", "state.dat.unreadable.4"}));
    EXPECT_EQ(onDisk("state.dat.unreadable"), Bytes{7});
    EXPECT_EQ(onDisk("state.dat.unreadable.1"), Bytes{6});
    EXPECT_EQ(onDisk("state.dat.unreadable.4"), Bytes{3});

    // With the last number free nothing has to be dropped, so the failing rename must leave every
    // file under its old name: 8 still waits as state.dat, 7 is still the newest copy and 4 still
    // has number 3.
    fs.files.erase("/data/state.dat.unreadable.4");
    onDisk("state.dat") = {8};
    fs.failAt(MemoryFileSystem::Step::rename);
    EXPECT_FALSE(files.setAside("state.dat"));
    fs.heal();
    EXPECT_EQ(onDisk("state.dat"), Bytes{8});
    EXPECT_EQ(onDisk("state.dat.unreadable"), Bytes{7});
    EXPECT_EQ(onDisk("state.dat.unreadable.3"), Bytes{4});
}

// Temporary files of saves cut short ("NAME.tmp." and six letters or digits) are removed; anything
// else is left alone.
TEST_F(StorageTest, LeftoverTemporariesAreRemoved) {
    // Just the first two names match. Of the near misses, "short" has five characters, ".keep"
    // follows the six, "Ab-2Cd" contains a hyphen, and the last name has nothing in front of
    // ".tmp.".
    for (const char* name : {"state.dat.tmp.Ab12Cd", "save.sav.tmp.zzzzzz", "state.dat", "notes.txt",
                             "state.dat.tmp.short", "state.dat.tmp.Ab12Cd.keep", "state.dat.tmp.Ab-2Cd", ".tmp.Ab12Cd"})
        onDisk(name) = {1};
    EXPECT_EQ(files.removeTemporaries(), 2u);
    // The list is sorted by byte value, so "Ab-2Cd" comes before "Ab12Cd": a hyphen is lower than
    // a digit.
    EXPECT_EQ(files.list(), (std::vector<std::string>{".tmp.Ab12Cd", "notes.txt", "state.dat", "state.dat.tmp.Ab-2Cd",
                                                      "state.dat.tmp.Ab12Cd.keep", "state.dat.tmp.short"}));
    EXPECT_EQ(files.removeTemporaries(), 0u);
}

// Each step of a save is made to fail in turn over a good file holding 10000. Writing in place
// would lose that value at the write step, so new content has to go to a temporary file first.
TEST_F(StorageTest, SaveThatFailsAtAnyStepLeavesTheOldFileLoadable) {
    for (auto step : {MemoryFileSystem::Step::open, MemoryFileSystem::Step::write, MemoryFileSystem::Step::fsync,
                      MemoryFileSystem::Step::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        fs.heal();
        ASSERT_EQ(files.saveMap(progress(10000), "state.dat"), std::nullopt);
        fs.failAt(step);
        EXPECT_NE(files.saveMap(progress(5), "state.dat"), std::nullopt);
        // The reals writer aims at the same name, so both kinds of save must keep the old map
        // intact.
        EXPECT_NE(files.writeReals("state.dat", {5}), std::nullopt);
        fs.heal();
        EXPECT_EQ(loadedPoints("state.dat"), 10000);
        // The temporary file must be cleaned up as well, even when the failure comes after it has
        // been written.
        EXPECT_EQ(files.list(), std::vector<std::string>{"state.dat"});
    }
}

TEST_F(StorageTest, MapTooLargeForTheFormatIsRefusedNotWritten) {
    ASSERT_EQ(files.saveMap(progress(7), "state.dat"), std::nullopt);
    ValueMap huge = progress(8);
    // The padding alone is as long as the largest allowed file, so the header and the other
    // entries take the encoded map past the limit.
    huge.add("padding", std::string(engine::protected_format::kMaxFileSize, 'x'));
    auto error = files.saveMap(huge, "state.dat");
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(error->kind, StorageError::Kind::badContent);
    EXPECT_EQ(loadedPoints("state.dat"), 7);
}

// Each operation has to check the name for itself, before touching the file system. Those that
// return a bool answer false, and the others return an error.
TEST_F(StorageTest, NamesThatAreNotPlainFileNamesAreRefused) {
    for (const std::string& name :
         std::vector<std::string>{"../x", "a/b", "", "..", ".", "a\\b", "/abs", "x..", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Files::validName(name));
        auto saved = files.saveMap(progress(1), name);
        ASSERT_NE(saved, std::nullopt);
        EXPECT_EQ(saved->kind, StorageError::Kind::badName);
        EXPECT_EQ(errorKind(files.loadMap(name)), StorageError::Kind::badName);
        EXPECT_NE(files.writeReals(name, {1}), std::nullopt);
        EXPECT_TRUE(std::holds_alternative<StorageError>(files.readReals(name)));
        EXPECT_FALSE(files.exists(name));
        EXPECT_FALSE(files.remove(name));
        EXPECT_FALSE(files.setAside(name));
    }
    // The refused saves have not left a file under any name, cleaned up or otherwise.
    EXPECT_TRUE(fs.files.empty());
    EXPECT_TRUE(Files::validName("state.dat"));
    EXPECT_TRUE(Files::validName("save.sav"));
}

TEST_F(StorageTest, RealsReaderAcceptsOnlyFiniteRealsOnePerLine) {
    // No expected list means badContent. An empty file is a valid empty list and the last newline
    // may be missing, but a blank line, a space, a carriage return or a hexadecimal number is
    // refused. 1e999 is refused because it overflows to infinity.
    const std::vector<std::pair<std::string, std::optional<std::vector<double>>>> cases{
        {"", std::vector<double>{}},
        {"7", std::vector<double>{7}},
        {"1\n2.5\n", std::vector<double>{1, 2.5}},
        {"1e+23\n", std::vector<double>{1e23}},
        {"abc\n", std::nullopt},
        {"1 2\n", std::nullopt},
        {" 1\n", std::nullopt},
        {"1\n\n2\n", std::nullopt},
        {"1\r\n", std::nullopt},
        {"nan\n", std::nullopt},
        {"inf\n", std::nullopt},
        {"-inf\n", std::nullopt},
        {"1e999\n", std::nullopt},
        {"0x10\n", std::nullopt},
        {"12junk\n", std::nullopt},
        {std::string(Files::kMaxRealsFileSize + 1, '1'), std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        onDisk("save.sav") = Bytes(text.begin(), text.end());
        auto read = files.readReals("save.sav");
        if (expected) {
            ASSERT_TRUE(std::holds_alternative<std::vector<double>>(read)) << text;
            EXPECT_EQ(std::get<std::vector<double>>(read), *expected) << text;
        } else {
            ASSERT_TRUE(std::holds_alternative<StorageError>(read)) << text;
            EXPECT_EQ(std::get<StorageError>(read).kind, StorageError::Kind::badContent) << text;
        }
    }
    fs.files.clear();
    EXPECT_EQ(std::get<StorageError>(files.readReals("save.sav")).kind, StorageError::Kind::missing);
    // The valid 1 in front must not be written either: the disk was just cleared, so the later
    // exists check would find even a partial file.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_NE(files.writeReals("save.sav", {1, bad}), std::nullopt);
    }
    EXPECT_FALSE(files.exists("save.sav"));
}

// The arguments are the values of XDG_DATA_HOME and HOME, null when unset. An empty or relative
// first value counts as unset, and without an absolute path in either there is no folder at all.
TEST(DataFolderTest, PrefersAbsoluteXdgDataHomeThenHome) {
    using engine::dataFolderFrom;
    EXPECT_EQ(dataFolderFrom("/x/data", "/home/p"), std::filesystem::path("/x/data/starlane"));
    EXPECT_EQ(dataFolderFrom(nullptr, "/home/p"), std::filesystem::path("/home/p/.local/share/starlane"));
    EXPECT_EQ(dataFolderFrom("", "/home/p"), std::filesystem::path("/home/p/.local/share/starlane"));
    EXPECT_EQ(dataFolderFrom("relative", "/home/p"), std::filesystem::path("/home/p/.local/share/starlane"));
    EXPECT_EQ(dataFolderFrom(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(dataFolderFrom(nullptr, "relative"), std::nullopt);
}

// The real disk: a missing folder is made user-only, a save replaces the file through a rename
// and leaves no temporary file, and a rename that cannot happen leaves everything as it was.
TEST(DiskStorageTest, SavesThroughRenameInAFreshUserOnlyFolder) {
    testing_support::TempFolder root;
    engine::DiskFileSystem disk;
    // Neither of these two levels exists yet, so the first save has to create both.
    Files files(root.path() / "share" / "starlane", disk, kKey);

    ASSERT_EQ(files.saveMap(progress(1), "state.dat"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(files.folder().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: all for the owner, none for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(files.saveMap(progress(1e24), "state.dat"), std::nullopt);
    auto loaded = files.loadMap("state.dat");
    ASSERT_TRUE(std::holds_alternative<ValueMap>(loaded));
    EXPECT_EQ(std::get<ValueMap>(loaded), progress(1e24));
    ASSERT_EQ(files.writeReals("save.sav", {42}), std::nullopt);
    EXPECT_EQ(std::get<std::vector<double>>(files.readReals("save.sav")), std::vector<double>{42});
    EXPECT_EQ(files.list(), (std::vector<std::string>{"save.sav", "state.dat"}));

    ASSERT_TRUE(files.setAside("state.dat"));
    EXPECT_EQ(files.list(), (std::vector<std::string>{"save.sav", "state.dat.unreadable"}));

    // A file cannot be renamed over a directory, so this makes the last step of a real save fail
    // after its temporary file was written.
    std::filesystem::create_directories(files.folder() / "state.dat" / "inside");
    EXPECT_NE(files.saveMap(progress(2), "state.dat"), std::nullopt);
    EXPECT_EQ(errorKind(files.loadMap("state.dat")), StorageError::Kind::io);
    EXPECT_TRUE(std::filesystem::is_directory(files.folder() / "state.dat" / "inside"));
    // The directory named state.dat is not listed, and neither is any leftover of the failed save.
    EXPECT_EQ(files.list(), (std::vector<std::string>{"save.sav", "state.dat.unreadable"}));

    std::ofstream(files.folder() / "big.dat", std::ios::binary) << std::string(1 << 20, 'x');
    EXPECT_EQ(errorKind(files.loadMap("big.dat")), StorageError::Kind::badContent);
    EXPECT_TRUE(files.remove("big.dat"));
    EXPECT_TRUE(files.remove("big.dat")) << "removing a missing file leaves no file, which is success";
}

// Anything in the data folder that is not a regular file is refused at once, never opened in a way
// that could block, and the error says what it is; a link to a regular file is read through.
TEST(DiskStorageTest, ThingsThatAreNotFilesAreRefusedWithTheirCause) {
    testing_support::TempFolder root;
    engine::DiskFileSystem disk;
    Files files(root.path(), disk, kKey);
    const auto at = [&](const char* name) { return root.path() / name; };

    // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    std::filesystem::create_directories(at("folder") / "inside");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = at("socket").string();
    // The path must leave room for a final zero, which the zeroed address already supplies after
    // the copy.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding creates the socket file; nobody needs to listen on it.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::filesystem::create_symlink(at("pipe"), at("to-pipe"));
    std::filesystem::create_symlink("/dev/null", at("to-device"));
    // The first link is made before its target exists, which is allowed, and the second closes the
    // loop.
    std::filesystem::create_symlink(at("loop-b"), at("loop-a"));
    std::filesystem::create_symlink(at("loop-a"), at("loop-b"));
    ASSERT_EQ(files.saveMap(progress(5), "good"), std::nullopt);
    std::filesystem::create_symlink(at("good"), at("to-good"));

    const std::pair<const char*, const char*> cases[] = {
        {"pipe", "pipe: cannot be read: is a named pipe"},
        {"folder", "folder: cannot be read: is a directory"},
        {"socket", "socket: cannot be read: is a socket"},
        {"to-pipe", "to-pipe: cannot be read: is a link to a named pipe"},
        {"to-device", "to-device: cannot be read: is a link to a device"},
        {"loop-a", "loop-a: cannot be read: is a loop of links"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        // Both readers must give the same error. If either accepts the entry, std::get throws and
        // the test fails.
        for (const auto& error :
             {std::get<StorageError>(files.loadMap(name)), std::get<StorageError>(files.readReals(name))}) {
            EXPECT_EQ(error.kind, StorageError::Kind::io);
            EXPECT_EQ(error.message, message);
        }
        EXPECT_FALSE(files.setAside(name)) << "only a regular file is set aside";
    }
    ::close(sock);
    EXPECT_EQ(std::get<ValueMap>(files.loadMap("to-good")), progress(5));
}

// A failing save says which step failed and why, never with the random name of its temporary file,
// so the same failure reads the same every time.
TEST(DiskStorageTest, AFailingSaveNamesItsCauseTheSameEveryTime) {
    testing_support::TempFolder root;
    engine::DiskFileSystem disk;
    Files files(root.path(), disk, kKey);
    std::filesystem::create_directories(root.path() / "state.dat" / "inside");
    // Two saves use different temporary names, so equal messages show that the name does not leak
    // into them.
    const auto first = files.saveMap(progress(1), "state.dat");
    const auto second = files.saveMap(progress(2), "state.dat");
    ASSERT_NE(first, std::nullopt);
    ASSERT_NE(second, std::nullopt);
    EXPECT_EQ(first->message, "state.dat: cannot put the new file in place: is a directory");
    EXPECT_EQ(first->message, second->message);
    EXPECT_EQ(files.list(), std::vector<std::string>{}) << "no temporary file is left";
}

TEST(DiskStorageTest, AStartRemovesTheTemporariesOfSavesCutShort) {
    const engine::GameDefinition game = probe::makeGame();
    testing_support::TestWorld t(game);
    // The planted files lie in the world's own data folder and must be there before start, which
    // does the clean-up. Three of them match the temporary pattern, and save.sav has to survive.
    for (const char* name : {"state.dat.tmp.Ab12Cd", "state.dat.tmp.x9Y8z7", "save.sav.tmp.000000", "save.sav"})
        std::ofstream(t.temp.path() / name) << "1\n";
    t.start();
    EXPECT_EQ(t.files.list(), std::vector<std::string>{"save.sav"});
    EXPECT_EQ(t.platform.lines, std::vector<std::string>{"removed 3 temporary files left by saves cut short"});
}

}  // namespace
