/*
 * Runs small scripts through the headless runner and checks the exit status, the error text and
 * the JSON report lines. The path is the same each time: a test may install probe hooks, run
 * writes the script to a temporary folder and calls runHeadless, and the test searches or parses
 * the text that comes back. Hooks are the only way these tests act inside the game, and they are
 * global, so SetUp resets them first. The last test covers command-line parsing and needs none of
 * this.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/options.h"
#include "engine/headless/runner.h"
#include "probe.h"
#include "support/test_world.h"

namespace {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe::reset();
        // The default step for kind "a" makes outside influences visible in a report: the seed
        // through value, key 32 through a sound and a tap through a log line. Tests that need
        // other behaviour overwrite the hook after SetUp.
        probe::hooks()["a.step"] = [](engine::Instance& i) {
            auto& p = static_cast<probe::Probe&>(i);
            p.value = i.world().random().real(1);
            if (i.world().input().pressed(32)) i.world().playSound(0, 0, false);
            if (i.world().input().tapped()) i.world().log("tap at " + std::to_string(i.world().input().tapPoint().x));
        };
    }

    // Runs a script and returns the status, with the report (when asked for) and the errors.
    int run(const std::string& text, std::uint64_t seed, std::string& report, std::string& errors,
            bool reports = true) {
        const auto file = folder.path() / "script.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the runner opens it.
        std::ofstream(file) << text;
        std::ostringstream out;
        std::ostringstream err;
        engine::headless::HeadlessOptions o;
        o.seed = seed;
        o.dataDir = folder.path();
        o.script = file;
        // Without a report stream the option keeps its default, which is how a run without reports
        // is asked for.
        if (reports) o.report = &out;
        const int status = engine::headless::runHeadless(game, o, err);
        report = out.str();
        errors = err.str();
        return status;
    }

    engine::GameDefinition game = probe::makeGame();
    testing_support::TempFolder folder;
};

TEST_F(HeadlessTest, ScriptErrorsNameTheLineAndExitWithTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"1 jump\n", "script.txt:1: unknown command 'jump'"},
        {"# comment\n\n2 create dragon 0 0\n", "script.txt:3: unknown kind 'dragon'"},
        {"1 set gold 5\n", "unknown global 'gold'"},
        {"1 goto nowhere\n", "unknown room 'nowhere'"},
        {"0 lift\n", "frames count from 1"},
        {"1 touch 1 x\n", "bad number 'x'"},
        {"1 press 999\n", "bad key code '999'"},
        {"1 field a colour 3\n", "kind 'a' has no field 'colour'"},
        {"1 answer novalue\n", "expected KEY=VALUE"},
        {"1 lift extra\n", "usage: FRAME lift"},
        {"1 field a alarm99 3\n", "kind 'a' has no field 'alarm99'"},
        {"1 field a state 3\n", "field 'state' takes \"quoted text\""},
        {"1 field a x \"left\"\n", "field 'x' takes a number"},
    };
    for (const Case& c : cases) {
        std::string report, errors;
        EXPECT_EQ(run(c.script, 1, report, errors), 2) << c.script;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        // The first newline must also be the last character, so the message is exactly one line.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
        // A completed run ends with a final report line, so an empty report shows that the run did
        // not get that far.
        EXPECT_TRUE(report.empty());
    }
}

TEST_F(HeadlessTest, SameSeedAndScriptGiveIdenticalReports) {
    const std::string script =
        "1 create a 10 20\n"
        "2 field a state \"calm\"\n"
        "3 report a\n"
        "4 goto second\n"
        "6 report a\n";
    std::string first, second, other, errors;
    ASSERT_EQ(run(script, 42, first, errors), 0) << errors;
    ASSERT_EQ(run(script, 42, second, errors), 0);
    ASSERT_EQ(run(script, 43, other, errors), 0);
    EXPECT_EQ(first, second);
    // Seed 43 changes the report because the step hook stores a random number in value. Without
    // such a field the comparison would say nothing about the seed.
    EXPECT_NE(first, other);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 3);  // two reports and the final one
    EXPECT_NE(first.find("\"frame\":3,\"room\":\"first\",\"room_index\":0"), std::string::npos) << first;
    EXPECT_NE(first.find("\"counts\":{\"a\":[1,0]}"), std::string::npos);
    EXPECT_NE(first.find("\"x\":10,\"y\":20,\"direction\":0,\"speed\":0,\"sprite\":\"box32\""), std::string::npos);
    EXPECT_NE(first.find("\"state\":\"calm\""), std::string::npos);
    EXPECT_NE(first.find("\"rooms\":[\"second\"]"), std::string::npos);
    EXPECT_NE(first.find("\"final\":true,\"running\":true"), std::string::npos);
}

// The script is shuffled on purpose. Commands are sorted by frame, and those of one frame keep
// their order in the file: "6 report b" comes before "6 report a b", so its line does too.
TEST_F(HeadlessTest, ReportsComeInFrameOrderThenFileOrder) {
    const std::string script =
        "6 report b\n"
        "3 report a\n"
        "1 create a 0 0\n"
        "6 report a b\n"
        "3 report\n"
        "1 create b 0 0\n"
        "9 set life 1\n";
    std::string report, errors;
    ASSERT_EQ(run(script, 1, report, errors), 0) << errors;
    std::vector<std::string> seen;  // frame: the kinds listed
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        const auto r = nlohmann::json::parse(line);
        std::string kinds;
        // The parsed object holds its keys in sorted order, so the kinds appear alphabetically
        // whatever order the report wrote them in.
        for (const auto& [kind, list] : r["instances"].items()) kinds += " " + kind;
        seen.push_back(std::to_string(r["frame"].get<int>()) + ":" + kinds);
    }
    // The last entry is the final report. It falls on frame 9 because the last command is there,
    // and it lists no instances.
    EXPECT_EQ(seen, (std::vector<std::string>{"3: a", "3:", "6: b", "6: a b", "9:"}));
}

// Records for reports are kept only when a report can take them.
TEST_F(HeadlessTest, RunsWithoutReportsKeepNoRecords) {
    // Static, so the hook can use it without a capture and it outlives the hook stored in the
    // global table.
    static bool kept;
    probe::hooks()["a.step"] = [](engine::Instance& i) {
        i.world().log("step");
        kept = !i.world().takeLogLines().empty();
    };
    for (const bool reports : {false, true}) {
        // Starts as the opposite of what is expected, so the test fails if the hook never runs.
        kept = !reports;
        std::string report, errors;
        ASSERT_EQ(run("1 create a 0 0\n3 lift\n", 1, report, errors, reports), 0) << errors;
        EXPECT_EQ(kept, reports);
    }
}

TEST_F(HeadlessTest, InputCommandsReachTheGameAndEventsAreReportedSinceTheLastReport) {
    const std::string script =
        "1 create a 0 0\n"
        "2 press 32\n"
        "3 release 32\n"
        "3 touch 100 200\n"
        "4 touch 300 200\n"
        "5 lift\n"
        "5 report\n"
        "7 report\n";
    std::string report, errors;
    ASSERT_EQ(run(script, 1, report, errors), 0) << errors;
    std::istringstream lines(report);
    std::string firstReport, secondReport;
    std::getline(lines, firstReport);
    std::getline(lines, secondReport);
    // The list holds exactly one beep: the key is pressed in frame 2 and released in frame 3, and
    // one press gives one sound.
    EXPECT_NE(firstReport.find("\"sounds\":[\"beep\"]"), std::string::npos) << firstReport;
    // The tap is the first log entry, so neither the touch at 100 nor the move to 300 counted as a
    // tap. The lift in frame 5 does, and the report of that same frame already shows it.
    EXPECT_NE(firstReport.find("\"log\":[\"tap at 300"), std::string::npos) << firstReport;
    // Frame 7 reports nothing, because the first report took the events with it.
    EXPECT_NE(secondReport.find("\"sounds\":[],\"sounds_stopped\":[],\"log\":[]"), std::string::npos) << secondReport;
}

TEST_F(HeadlessTest, AdCallsAreReportedInOrderSinceTheLastReport) {
    // The calls are made when the instance is created in frame 1, and the report of frame 1 must
    // already contain them.
    probe::hooks()["a.create"] = [](engine::Instance& i) {
        i.world().ads().loadInterstitial(std::nullopt);
        (void)i.world().ads().interstitialStatus("u");
    };
    std::string report, errors;
    ASSERT_EQ(run("1 create a 0 0\n1 report\n3 report\n", 1, report, errors), 0) << errors;
    std::istringstream lines(report);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_NE(first.find("\"ad_calls\":[[\"load_interstitial\"],[\"interstitial_status\",\"u\"]]"), std::string::npos)
        << first;
    EXPECT_NE(second.find("\"ad_calls\":[]"), std::string::npos) << second;
}

TEST_F(HeadlessTest, AdCallsBetweenReportsAreBoundedAndTheDroppedCounted) {
    probe::hooks()["a.create"] = [](engine::Instance& i) {
        // Makes 3 calls more than are kept. The oldest go first, so n = 0, 1 and 2 are lost and
        // the first call left has n = 3.
        for (int n = 0; n < 10003; ++n) i.world().ads().moveBanner(n, 0);
    };
    std::string report, errors;
    ASSERT_EQ(run("1 create a 0 0\n1 report\n", 1, report, errors), 0) << errors;
    // Just the first line is parsed, since the final report follows it and the two together are
    // not one JSON value.
    const auto first = nlohmann::json::parse(report.substr(0, report.find('\n')));
    ASSERT_EQ(first["ad_calls"].size(), 10000u);
    EXPECT_EQ(first["ad_calls"][0], nlohmann::json::parse(R"(["move_banner",3,0])"));
    EXPECT_EQ(first["log"].back(), "3 earlier ad calls not kept (10000 are kept between reports)");
}

TEST_F(HeadlessTest, LiftTapsWhereTheFingerIsAfterTheCommandsBeforeIt) {
    // A touch and its lift in one frame, and a move in the frame of the lift.
    for (const char* touches : {"2 touch 300 200\n2 lift\n", "2 touch 100 200\n3 touch 300 200\n3 lift\n"}) {
        // In both scripts the finger ends at 300. A lift read before the other commands of its
        // frame would give no tap in the first script and a tap at 100 in the second.
        std::string report, errors;
        ASSERT_EQ(run(std::string("1 create a 0 0\n") + touches + "4 report\n", 1, report, errors), 0) << errors;
        EXPECT_NE(report.find("\"log\":[\"tap at 300"), std::string::npos) << touches << report;
    }
}

TEST_F(HeadlessTest, AFailureInsideTheGameEndsTheRunWithOneLineAndStatusOne) {
    // The script itself is valid, so the error appears only once the instance made in frame 2
    // takes its step, in that same frame.
    probe::hooks()["b.step"] = [](engine::Instance& i) { i.world().create("no such kind", 0, 0); };
    std::string report, errors;
    EXPECT_EQ(run("2 create b 0 0\n3 report b\n", 1, report, errors), 1);
    EXPECT_EQ(errors, "starlane: frame 2: unknown kind 'no such kind'\n");
    // The run stops in frame 2: the report due in frame 3 is not written, and neither is a final
    // one.
    EXPECT_TRUE(report.empty()) << report;
}

TEST_F(HeadlessTest, OutOfRangeFieldValuesFromAScriptAreHandled) {
    const std::string script =
        "1 create a 0 0\n"
        "2 field a image_index 1e30\n"
        "2 field a alarm0 1e12\n"
        "2 field a alarm1 -5\n"
        "2 field a other 1e20\n"
        "3 report a\n";
    std::string report, errors;
    ASSERT_EQ(run(script, 1, report, errors), 0) << errors;
    // 1e20 does not fit a 64-bit integer, and the field reads back as 0. For the other fields the
    // test asks only that the run ends with status 0.
    EXPECT_NE(report.find("\"other\":0"), std::string::npos) << report;
}

// parseOptions returns either the options or an error text, so each check asks which one it holds
// before std::get, which throws on the wrong one.
TEST(OptionsTest, BadFlagsAndValuesAreOneLineErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seed"}, "needs a whole number"},
        {{"--seed", "-3"}, "'-3' is not a whole number"},
        {{"--frames", "12x"}, "'12x' is not a whole number"},
        {{"--room"}, "needs a room name"},
        {{"--report", ""}, "needs a file name or -"},
    };
    for (const Case& c : cases) {
        const auto parsed = app::parseOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args[0];
        EXPECT_NE(std::get<std::string>(parsed).find(c.message), std::string::npos) << std::get<std::string>(parsed);
    }
    const auto good = app::parseOptions(
        {"--headless", "--seed", "18446744073709551615", "--room", "rmfirstr1", "--report", "-", "--frames", "10"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(good));
    const auto& o = std::get<app::Options>(good);
    EXPECT_TRUE(o.headless);
    // This is 2^64 - 1, the largest 64-bit seed, so parsing through a signed or floating type
    // would fail here.
    EXPECT_EQ(*o.seed, 18446744073709551615ULL);
    EXPECT_EQ(*o.room, "rmfirstr1");
    EXPECT_EQ(*o.frames, 10u);
}

}  // namespace
