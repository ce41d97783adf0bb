/*
 * Checks the loader that turns a folder of text files into an ordered list of room definitions.
 * Each test writes its files into a temporary folder, loads it with a small table of kinds, and
 * inspects the result or the error. The order file sets the room indexes, while room, template and
 * run blocks may be spread over the other files. Kinds matter during loading because names and
 * field values are checked against them.
 */
#include "engine/core/room_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/instance.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Has one field of each sort the loader must tell apart: a number, a text and a reference. The
// first two accept a matching value in a place line, and the reference is refused.
struct Ship : Instance {
    double hp = 3;
    std::string label;
    InstanceRef target;
    void fields(FieldList& list) override {
        list.add("hp", hp);
        list.add("label", label);
        list.add("target", target);
    }
};

// Only "ship" declares fields of its own; "score" uses the plain base class, which is why hp=3 on
// a score is an error.
KindTable testKinds() {
    KindTable kinds;
    kinds.add<Instance>("Background");
    kinds.add<Instance>("score");
    kinds.add<Instance>("gamestate");
    kinds.add<Ship>("ship");
    return kinds;
}

using Files = std::map<std::string, std::string>;

// A folder of room files that lives as long as the test.
class RoomFolder {
public:
    explicit RoomFolder(const Files& files) {
        // The running test is known only while its body executes, so a folder must be created
        // inside a test.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("starlane_rooms_" + std::string(test->name()) + "_" + std::to_string(counter_++));
        // Clears what an interrupted earlier run may have left under the same name, since a stray
        // file would be loaded with the others.
        fs::remove_all(path_);
        fs::create_directories(path_);
        // Each stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the loader reads it.
        for (const auto& [name, text] : files) std::ofstream(path_ / name) << text;
    }
    ~RoomFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    // Shared by all folders, so several in one test get different names, ending in _0, _1 and so
    // on.
    static inline int counter_ = 0;
    fs::path path_;
};

TEST(RoomFile, BuildsTheOrderFromTemplatesAndBlocks) {
    // clang-format off
    const RoomFolder folder({
        {"order.txt", "# the order\n0 menu\n1 level\n"},
        {"templates.txt",
         "run\n"
         "  place gamestate 0 0\n"
         "end\n"
         "template screen\n"
         "  size 1024 768\n"
         "  colour 102030\n"
         "  persistent no\n"
         "  carry score\n"
         "  place Background 0 0\n"
         "end\n"
         "template play   # uses a template defined further on\n"
         "  use screen\n"
         "  carry score ship\n"
         "  use extras\n"
         "end\n"
         "template extras\n"
         "  place score 512 384 depth=19\n"
         "end\n"},
        {"rooms.txt",
         "room level\n"
         "  use play\n"
         "  place ship 128 384 hp=8 label=\"Ship one\" alarm11=60 image_angle=-1.5e1\n"
         "  size 800 600\n"
         "end\n"
         "room menu\n"
         "  carry score\n"
         "  use screen     # its carry line comes later and wins\n"
         "  colour FFFFFF\n"
         "end\n"},
    });
    // clang-format on
    const KindTable kinds = testKinds();
    const RoomOrder order = loadRoomSetups(folder.path(), kinds);

    ASSERT_EQ(order.size(), 2);
    // The index comes from order.txt and not from the position of the blocks: rooms.txt defines
    // "level" first, yet it gets index 1.
    EXPECT_EQ(order.find("menu"), 0);
    EXPECT_EQ(order.find("level"), 1);

    // The run block stands in templates.txt; its placements are kept apart from the rooms and do
    // not appear in their lists.
    ASSERT_EQ(order.runWide.size(), 1u);
    EXPECT_EQ(order.runWide[0].kind, kinds.find("gamestate"));

    const RoomDef& menu = order.get(0);
    // Lines apply from top to bottom, with a template's lines standing where its use line is. The
    // room's own colour follows "use screen" and so replaces 102030.
    EXPECT_EQ(menu.colour, (Colour{255, 255, 255}));
    // A carry line replaces the list instead of adding to it, so two lines naming "score" leave
    // one entry.
    EXPECT_EQ(menu.carry, std::vector<KindId>{kinds.find("score")});
    ASSERT_EQ(menu.placements.size(), 1u);

    const RoomDef& level = order.get(1);
    EXPECT_EQ(level.width, 800);
    EXPECT_EQ(level.height, 600);
    EXPECT_EQ(level.colour, (Colour{0x10, 0x20, 0x30}));
    // "play" first takes the list from "screen" and then sets its own, which leaves score and
    // ship.
    EXPECT_EQ(level.carry, (std::vector<KindId>{kinds.find("score"), kinds.find("ship")}));
    // Unlike header lines, placements add up in the order they are met: Background from "screen",
    // score from "extras", then the room's own ship.
    ASSERT_EQ(level.placements.size(), 3u);
    EXPECT_EQ(level.placements[0].kind, kinds.find("Background"));
    EXPECT_EQ(level.placements[1].kind, kinds.find("score"));
    EXPECT_EQ(level.placements[1].values, (std::vector<std::pair<std::string, Value>>{{"depth", 19.0}}));
    const PlacementDef& ship = level.placements[2];
    EXPECT_EQ(ship.kind, kinds.find("ship"));
    EXPECT_EQ(ship.x, 128);
    EXPECT_EQ(ship.y, 384);
    // The values keep the order in which they were written. Quotes let a text contain a space, and
    // -1.5e1 is read as -15.
    EXPECT_EQ(ship.values,
              (std::vector<std::pair<std::string, Value>>{
                  {"hp", 8.0}, {"label", std::string("Ship one")}, {"alarm11", 60.0}, {"image_angle", -15.0}}));
    // Each placement remembers the file and line of its place line, here the third line of
    // rooms.txt, even though templates are expanded before it.
    EXPECT_EQ(ship.source, (folder.path() / "rooms.txt").string() + ":3");
}

TEST(RoomFile, DefaultsWithoutHeaderLines) {
    // The room block may be in a file of whatever name; here it is a.txt.
    const RoomFolder folder({{"order.txt", "0 only\n"}, {"a.txt", "room only\nend\n"}});
    const RoomOrder order = loadRoomSetups(folder.path(), testKinds());
    const RoomDef& room = order.get(0);
    EXPECT_EQ(room.width, 1024);
    EXPECT_EQ(room.height, 768);
    EXPECT_EQ(room.colour, kBlack);
    EXPECT_TRUE(room.carry.empty());
    EXPECT_TRUE(room.placements.empty());
    EXPECT_TRUE(order.runWide.empty());
}

TEST(RoomFile, ErrorsNameTheFileAndLine) {
    struct Case {
        std::string name;
        Files files;
        std::string where;  // "file:line"
        std::string says;
    };
    // Both rooms need a block, or a missing one would be an error too. The cases about a bad index
    // or a room listed twice have no room files at all, so order.txt has to be checked before
    // blocks are looked up.
    const std::string order2 = "0 a\n1 b\n";
    const std::string roomB = "room b\nend\n";
    // Puts the text under test first, so its line numbers in r.txt count from 1, and adds a
    // correct room b after it.
    auto rooms = [&](const std::string& roomA) { return Files{{"order.txt", order2}, {"r.txt", roomA + roomB}}; };
    // clang-format off
    const std::vector<Case> cases = {
        {"index gap", {{"order.txt", "0 a\n2 b\n"}}, "order.txt:2", "index 1 is missing"},
        {"index repeated", {{"order.txt", "0 a\n0 b\n"}}, "order.txt:2", "repeated"},
        {"bad index", {{"order.txt", "zero a\n"}}, "order.txt:1", "bad index"},
        {"room listed twice", {{"order.txt", "0 a\n1 a\n"}}, "order.txt:2", "listed twice"},
        {"room without a block", {{"order.txt", order2}, {"r.txt", "room a\nend\n"}}, "order.txt:2", "no room block"},
        {"block without an order entry", {{"order.txt", "0 b\n"}, {"r.txt", "room a\nend\n" + roomB}}, "r.txt:1",
         "not in order.txt"},
        {"room defined twice", {{"order.txt", order2}, {"r.txt", roomB}, {"s.txt", "room a\nend\n" + roomB}},
         "s.txt:3", "defined twice"},
        {"unknown kind", rooms("room a\n  place nosuch 0 0\nend\n"), "r.txt:2", "unknown kind 'nosuch'"},
        {"unknown kind in carry", rooms("room a\n  carry score nosuch\nend\n"), "r.txt:2", "unknown kind"},
        {"unknown field", rooms("room a\n  place score 0 0 hp=3\nend\n"), "r.txt:2", "no field 'hp'"},
        {"alarm out of range", rooms("room a\n  place ship 0 0 alarm12=1\nend\n"), "r.txt:2", "no field"},
        {"text for a number field", rooms("room a\n  place ship 0 0 hp=\"x\"\nend\n"), "r.txt:2", "takes a number"},
        {"number for a text field", rooms("room a\n  place ship 0 0 label=2\nend\n"), "r.txt:2", "takes"},
        {"reference field", rooms("room a\n  place ship 0 0 target=1\nend\n"), "r.txt:2", "cannot be set"},
        {"bad value", rooms("room a\n  place ship 0 0 hp=1,5\nend\n"), "r.txt:2", "bad value"},
        {"bad position", rooms("room a\n  place ship 12px 0\nend\n"), "r.txt:2", "bad number"},
        {"bad size", rooms("room a\n  size 1024\nend\n"), "r.txt:2", "size"},
        {"bad colour", rooms("room a\n  colour 12345G\nend\n"), "r.txt:2", "bad colour"},
        {"persistent yes", rooms("room a\n  persistent yes\nend\n"), "r.txt:2", "persistent no"},
        {"unknown directive", rooms("room a\n\n  spawn ship 0 0\nend\n"), "r.txt:3", "unknown directive 'spawn'"},
        {"directive outside a block", rooms("place ship 0 0\n"), "r.txt:1", "outside a block"},
        {"unterminated block", {{"order.txt", order2}, {"r.txt", roomB + "room a\n  place ship 0 0\n"}}, "r.txt:3",
         "no 'end'"},
        {"block opened inside a block", rooms("room a\n  place ship 0 0\n") , "r.txt:1", "no 'end' before line 3"},
        {"unknown template", rooms("room a\n  use nosuch\nend\n"), "r.txt:2", "unknown template"},
        {"use cycle", {{"order.txt", order2}, {"r.txt", "room a\nend\n" + roomB},
                       {"t.txt", "template x\n  use y\nend\ntemplate y\n  use x\nend\n"}},
         "t.txt:5", "use cycle: x -> y -> x"},
        {"template using itself", {{"order.txt", order2}, {"r.txt", "room a\nend\n" + roomB},
                                   {"t.txt", "template x\n  use x\nend\n"}},
         "t.txt:2", "use cycle"},
        {"non-place line in the run block", {{"order.txt", order2}, {"r.txt", "run\n  carry score\nend\nroom a\nend\n" + roomB}},
         "r.txt:2", "only place lines"},
        {"two run blocks", {{"order.txt", order2}, {"r.txt", "run\nend\nrun\nend\nroom a\nend\n" + roomB}}, "r.txt:3",
         "defined twice"},
        {"unterminated quote", rooms("room a\n  place ship 0 0 label=\"open\nend\n"), "r.txt:2", "quoted"},
    };
    // clang-format on
    const KindTable kinds = testKinds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomFolder folder(c.files);
        try {
            loadRoomSetups(folder.path(), kinds);
            // Reached only when the loader accepts the faulty input. It records a failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const SetupError& e) {
            const std::string message = e.what();
            const std::string prefix = (folder.path() / c.where).string() + ": ";
            // With a start of 0 substr accepts a message shorter than the prefix, so such a
            // message fails the comparison instead of throwing.
            EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(RoomFile, MissingOrderFileIsAnError) {
    // The room block is well formed, so the absent order.txt is what the error must come from.
    const RoomFolder folder(Files{{"r.txt", "room a\nend\n"}});
    EXPECT_THROW(loadRoomSetups(folder.path(), testKinds()), SetupError);
}

}  // namespace
}  // namespace engine
