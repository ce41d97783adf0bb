#include "engine/headless/scripted_ads.h"

#include <gtest/gtest.h>

namespace {

using engine::headless::ScriptedAdService;
using engine::ValueMap;

using Recorded = std::vector<std::pair<std::string, std::vector<std::string>>>;

Recorded recorded(const ScriptedAdService& ads) {
    Recorded out;
    for (const auto& call : ads.calls) out.emplace_back(call.name, call.args);
    return out;
}

TEST(ScriptedAdServiceTest, RecordsEveryActionWithItsArgumentsAsText) {
    ScriptedAdService ads;
    ads.status = "Ready";
    ads.initialise("interstitial-unit", "app-id");
    ads.loadInterstitial(std::nullopt);
    ads.loadRewardedVideo("rewarded-unit");
    EXPECT_EQ(ads.interstitialStatus("interstitial-unit"), "Ready");
    ads.addBanner("banner-unit", 3, 596, 494.5);
    ads.moveBanner(1e23, -0.0);
    ads.showInterstitial("interstitial-unit");
    ads.showInterstitial(std::nullopt);
    ads.showRewardedVideo("rewarded-unit");
    ads.initialise("other-id");

    const Recorded expected{
        {"initialise", {"interstitial-unit", "app-id"}},
        {"loadInterstitial", {}},
        {"loadRewardedVideo", {"rewarded-unit"}},
        {"addBanner", {"banner-unit", "3", "596", "494.5"}},
        {"moveBanner", {"1e+23", "-0"}},
        {"showInterstitial", {"interstitial-unit"}},
        {"showInterstitial", {}},
        {"showRewardedVideo", {"rewarded-unit"}},
        {"initialise", {"other-id"}},
    };
    EXPECT_EQ(recorded(ads), expected);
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
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i].findReal("id"), double(i + 1));
    EXPECT_TRUE(ads.takeAnswers().empty());
}

}  // namespace
