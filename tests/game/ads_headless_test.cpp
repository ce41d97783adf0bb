// The headless runner drives the ads from outside: script answers reach the handlers between
// frames, in order, and the report shows the log lines, the service calls and the stopped sounds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/headless/runner.h"
#include "support/real_game.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::string> runScript(const std::string& script, const char* firstRoom = "room181") {
    testing_support::TempFolder folder;
    std::ofstream(folder.path() / "script.txt") << script;
    std::ostringstream out, errors;
    engine::headless::HeadlessOptions o;
    o.seed = 1;
    o.dataDir = folder.path();
    o.firstRoom = testing_support::realGame().rooms.find(firstRoom);
    o.script = folder.path() / "script.txt";
    o.report = &out;
    EXPECT_EQ(engine::headless::runHeadless(testing_support::realGame(), o, errors), 0) << errors.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AdsHeadless, ScriptAnswersReachTheHandlersInOrderAndEveryLineIsReported) {
    const auto reports = runScript(
        "2 answer id=9817 type=rewardedvideo_adopened\n"
        "2 answer id=9817 type=rewardedvideo_videostarted\n"
        "3 answer id=9817 type=rewardedvideo_watched\n"
        "3 answer id=9817 type=rewardedvideo_notfullywatched\n"
        "4 answer type=banner_load loaded=1 width=320 height=50\n"
        "4 answer type=banner_load loaded=0\n"
        "5 answer type=interstitial_load loaded=1\n"
        "5 answer type=interstitial_load loaded=0\n"
        "1 report\n"
        "5 report\n");
    ASSERT_EQ(reports.size(), 3U);
    const std::string& r = reports[1];
    const std::string event = "\"Social async event...\"";
    // Each answer goes to the run-wide controller first, then to the panel.
    const std::string log = "\"log\":[\"Rewards Video Opened\"," + event + ",\"Rewards Video Started\"," + event +
                            ",\"Rewards Video Watched\"," + event + ",\"Rewards Video Not Fully Watched\"," + event +
                            "," + event + ",\"Banner loaded: size=320,50\"," + event + ",\"Banner failed to load!\"," +
                            event + ",\"Interstitial loaded\"," + event + ",\"Interstitial failed to load!\"]";
    EXPECT_NE(r.find(log), std::string::npos) << r;
    EXPECT_NE(r.find("\"reward\":3"), std::string::npos) << r;
    EXPECT_NE(r.find("[\"load_rewarded\",\"starlane-rewarded-charges\"]"), std::string::npos) << r;
    EXPECT_NE(r.find("\"interLoading\":0"), std::string::npos) << r;
    EXPECT_NE(reports[0].find("\"interLoading\":1"), std::string::npos) << reports[0];
}

// What the music and the mute stop shows in the reports: the track at its room's end, and every
// sound ("*") at each step of a mute holder, from the frame of the mute on.
TEST(AdsHeadless, TheReportsListTheSoundsStopped) {
    const auto reports = runScript(
        "3 report\n"
        "4 goto room181\n"
        "4 report\n"
        "5 press 112\n"
        "6 release 112\n"
        "7 report\n",
        "rmmenu");
    ASSERT_EQ(reports.size(), 4U);
    EXPECT_NE(reports[0].find("\"sounds_stopped\":[]"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("\"sounds_stopped\":[\"snd_menu\"]"), std::string::npos) << reports[1];
    EXPECT_NE(reports[2].find("\"sounds_stopped\":[\"*\",\"*\",\"*\"]"), std::string::npos) << reports[2];
}

}  // namespace
