/*
 * Checks the ad service used in headless runs, which shows nothing: it records requests for
 * takeCalls and returns whatever answers the test queued. Both queues keep their order and are
 * emptied when taken. The status reply is a plain field that the test sets beforehand.
 */
#include "engine/headless/scripted_ads.h"

#include <gtest/gtest.h>

namespace {

using engine::ValueMap;
using engine::headless::ScriptedAdService;

using Call = ScriptedAdService::Call;

TEST(ScriptedAdServiceTest, RecordsEveryRequestWithItsArgumentsAsPassed) {
    ScriptedAdService ads;
    ads.status = "Ready";
    ads.initialise("interstitial-unit", "app-id");
    // An absent unit is recorded as an empty argument list, not as an empty text.
    ads.loadInterstitial(std::nullopt);
    ads.loadRewardedVideo("rewarded-unit");
    EXPECT_EQ(ads.interstitialStatus("interstitial-unit"), "Ready");
    ads.addBanner("banner-unit", 3, 596, 494.5);
    ads.moveBanner(1e23, -0.0);
    ads.showInterstitial("interstitial-unit");
    ads.showInterstitial(std::nullopt);
    ads.showRewardedVideo("rewarded-unit");
    ads.initialise("other-id");
    // Asking for the banner size is not a recorded request: it has no entry in the expected list,
    // whereas the status query does.
    EXPECT_EQ(ads.bannerWidth(), 0);

    const std::vector<Call> expected{
        {"initialise", {"interstitial-unit", "app-id"}},
        {"load_interstitial", {}},
        {"load_rewarded", {"rewarded-unit"}},
        {"interstitial_status", {"interstitial-unit"}},
        {"add_banner", {"banner-unit", 3.0, 596.0, 494.5}},
        {"move_banner", {1e23, -0.0}},
        {"show_interstitial", {"interstitial-unit"}},
        {"show_interstitial", {}},
        {"show_rewarded", {"rewarded-unit"}},
        {"initialise", {"other-id"}},
    };
    // Comparing whole lists checks order, names and arguments together, and that nothing extra was
    // recorded.
    EXPECT_EQ(ads.takeCalls(), expected);
    EXPECT_TRUE(ads.takeCalls().empty());
}

TEST(ScriptedAdServiceTest, HandsOverQueuedAnswersOnceOldestFirst) {
    ScriptedAdService ads;
    EXPECT_TRUE(ads.takeAnswers().empty());
    for (double id : {1.0, 2.0, 3.0}) {
        ValueMap answer;
        answer.add("id", id);
        ads.queueAnswer(answer);
    }
    auto answers = ads.takeAnswers();
    ASSERT_EQ(answers.size(), 3u);
    // Ids were queued as 1, 2, 3, so index 0 must hold 1; any other order fails.
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i].findReal("id"), double(i + 1));
    EXPECT_TRUE(ads.takeAnswers().empty());
}

}  // namespace
