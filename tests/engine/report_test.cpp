/*
 * Checks the JSON line that describes a running world, from its exact text to its handling of odd
 * bytes and long records. Each test starts a world on the probe game, produces sounds, log lines
 * and instances, then asks for a report line. Building a report also empties the records gathered
 * so far, so the order of the report calls matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/headless/report.h"
#include "probe.h"
#include "support/test_world.h"

namespace {

// Starting the world is left to the tests; the fixture only clears the shared probe state and
// builds the game.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { probe::reset(); }

    engine::GameDefinition game = probe::makeGame();
    testing_support::TestWorld t{game};
};

// The report is a stable interface: key order, number forms and escapes stay as they are. A kind
// named twice in one report is listed once.
TEST_F(ReportTest, LinesKeepTheirExactForm) {
    t.start();
    t.world.playSound(0, 0, false);
    t.world.stopSound(0);
    t.world.stopAllSounds();
    t.world.log("one");
    // The room change takes effect in the frame that follows. The instances are created after that
    // frame, so they belong to "second" and get ids 1 and 2.
    t.world.gotoRoom("second");
    t.frames();
    *t.global("points") = 100000;
    *t.global("life") = std::numeric_limits<double>::infinity();
    // These values pin the number forms: the shorter notation wins, so 0.0001 becomes 1e-04 while
    // 0.001 stays as it is, and negative zero keeps its sign. The infinite "life" becomes null
    // because JSON has no infinity.
    auto& a = static_cast<probe::Probe&>(t.create("a", 0.0001, -0.0));
    a.value = 1e30;
    a.state = "say \"hi\"\\ \n\t\r\b\f\x01 \xc3\xa9\x7f/";
    a.setMotion(12.5, 1.0 / 3);
    t.create("nosprite", 123456789.125, 0.001);
    const engine::KindId kinds[] = {t.kind("a"), t.kind("nosprite"), t.kind("a")};
    const engine::headless::ScriptedAdService::Call calls[] = {{"add_banner", {"unit \"b\"", 1.0, 156.0, 0.5}},
                                                               {"load_interstitial", {}}};
    EXPECT_EQ(engine::headless::reportLine(t.world, kinds, false, calls),
              R"({"frame":1,"room":"second","room_index":1,"globals":{"life":null,"points":1e+05},)"
              R"("counts":{"a":[1,0],"nosprite":[1,0]},"instances":{"a":[{"id":1,"active":true,"x":1e-04,"y":-0,)"
              R"("direction":12.5,"speed":0.3333333333333333,"sprite":"box32","fields":{"value":1e+30,)"
              R"("state":"say \"hi\"\\ \n\t\r\b\f\u0001 )"
              "\xc3\xa9\x7f"
              R"(/","other":0}}],)"
              R"("nosprite":[{"id":2,"active":true,"x":123456789.125,"y":0.001,"direction":0,"speed":0,)"
              R"("sprite":null,"fields":{"value":0,"state":"","other":0}}]},"layers":[],)"
              R"("sounds":["beep"],"sounds_stopped":["beep","*"],"log":["one"],"rooms":["first","second"],)"
              R"("ad_calls":[["add_banner","unit \"b\"",1,156,0.5],["load_interstitial"]]})");
    // The first report has emptied the sounds, log and rooms, so they are empty here, while
    // globals and counts describe the present state and remain. Without requested kinds
    // "instances" is empty, and the final flag adds "final" and "running".
    EXPECT_EQ(engine::headless::reportLine(t.world, {}, true),
              R"({"frame":1,"room":"second","room_index":1,"final":true,"running":true,)"
              R"("globals":{"life":null,"points":1e+05},"counts":{"a":[1,0],"nosprite":[1,0]},)"
              R"("instances":{},"layers":[],"sounds":[],"sounds_stopped":[],"log":[],"rooms":[],"ad_calls":[]})");
}

// Whatever bytes the game logs or a script writes into a text field, every line is valid UTF-8
// JSON: a byte that does not belong to a valid sequence reads as U+FFFD.
TEST_F(ReportTest, BytesThatAreNotUtf8AreReplaced) {
    struct Case {
        const char* bytes;
        const char* reads;
    };
    // Bad bytes are replaced one by one: the two overlong bytes give two marks and the three
    // surrogate bytes give three. A broken lead byte does not swallow what follows, so the x after
    // 0xc3 survives.
    const Case cases[] = {
        {"bad\xff/state.dat", "bad\uFFFD/state.dat"},
        {"cut \xc3", "cut \uFFFD"},
        {"\xc3x", "\uFFFDx"},
        {"overlong \xc0\xaf", "overlong \uFFFD\uFFFD"},
        {"surrogate \xed\xa0\x80.", "surrogate \uFFFD\uFFFD\uFFFD."},
        {"fine \xe2\x82\xac", "fine \u20AC"},
    };
    t.start();
    for (const Case& c : cases) {
        t.world.log(c.bytes);
        auto& a = static_cast<probe::Probe&>(t.create("a", 0, 0));
        a.state = c.bytes;
        const engine::KindId kinds[] = {t.kind("a")};
        const std::string line = engine::headless::reportLine(t.world, kinds, false);
        nlohmann::json report;
        // The parser itself rejects text that is not valid UTF-8, so a successful parse also
        // proves the encoding.
        ASSERT_NO_THROW(report = nlohmann::json::parse(line)) << line;
        const std::string reads = nlohmann::json::parse(std::string("\"") + c.reads + "\"").get<std::string>();
        // The previous report emptied the log, so index 0 is this case's line. Instances stay in
        // the world across cases, so the newest one is found at the back.
        EXPECT_EQ(report["log"][0], reads);
        EXPECT_EQ(report["instances"]["a"].back()["fields"]["state"], reads);
    }
}

// Between two reports at most 10000 of each record are kept, the newest; the log says how many
// earlier ones were not kept.
TEST_F(ReportTest, RecordsBetweenReportsAreBounded) {
    t.start();
    for (int i = 0; i < 10003; ++i) t.world.log("line " + std::to_string(i));
    for (int i = 0; i < 10005; ++i) t.world.playSound(0, 0, false);
    for (int i = 0; i < 10001; ++i) t.world.stopAllSounds();
    const auto report = nlohmann::json::parse(engine::headless::reportLine(t.world, {}, false));
    EXPECT_EQ(report["sounds"].size(), 10000u);
    EXPECT_EQ(report["sounds_stopped"].size(), 10000u);
    ASSERT_EQ(report["log"].size(), 10003u);
    EXPECT_EQ(report["log"][0], "5 earlier sounds not kept (10000 are kept between reports)");
    EXPECT_EQ(report["log"][1], "1 earlier sound stops not kept (10000 are kept between reports)");
    EXPECT_EQ(report["log"][2], "3 earlier log lines not kept (10000 are kept between reports)");
    EXPECT_EQ(report["log"][3], "line 3");
    EXPECT_EQ(report["log"].back(), "line 10002");

    // The counts of dropped entries start again after a report, so the next log holds this line
    // and no notice.
    t.world.log("after");
    const auto next = nlohmann::json::parse(engine::headless::reportLine(t.world, {}, false));
    EXPECT_EQ(next["log"], nlohmann::json::array({"after"}));
    EXPECT_TRUE(next["sounds"].empty());
}

}  // namespace
