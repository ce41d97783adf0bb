/*
 * Drives the simulated ad service tick by tick and checks when banners, interstitials and rewarded
 * videos become ready, what answers they queue and when they freeze the game. A request only
 * starts a countdown; tick moves it on, and the outcome arrives as a ValueMap that takeAnswers
 * hands over once. Each delay is tested at its edge, one tick short and then on the tick itself.
 */
#include "engine/sdl/simulated_ads.h"

#include <gtest/gtest.h>

namespace {

using engine::ValueMap;
using engine::sdl::SimulatedAdService;

class SimulatedAdsTest : public ::testing::Test {
protected:
    // The callback captures this and reaches log, which is constructed after ads, so it must not
    // be called while ads is being constructed.
    SimulatedAdService ads{[this](const std::string& line) { log.push_back(line); }};
    std::vector<std::string> log;

    void ticks(int n) {
        for (int i = 0; i < n; ++i) ads.tick();
    }
    // Empties the answer queue as it reads, so each call sees just the answers since the previous
    // one. A missing type becomes "?", which then fails the caller's comparison instead of
    // crashing here.
    std::vector<std::string> answerTypes() {
        std::vector<std::string> types;
        for (const ValueMap& a : ads.takeAnswers()) {
            EXPECT_EQ(a.findReal("id"), 9817);
            types.push_back(a.findText("type").value_or("?"));
        }
        return types;
    }
};

TEST_F(SimulatedAdsTest, BannerShowsAfterItsDelayAndAnsweresWithItsSize) {
    ads.addBanner("unit", 1, 156, 0);
    EXPECT_EQ(ads.bannerWidth(), 320);
    EXPECT_EQ(ads.bannerHeight(), 50);
    ticks(SimulatedAdService::kBannerDelay - 1);
    EXPECT_FALSE(ads.banners().at(0).shown);
    EXPECT_TRUE(ads.takeAnswers().empty());
    // The point lies within the banner's area, but a banner that is not shown yet takes no clicks.
    EXPECT_FALSE(ads.clickBanner(200, 10));
    ads.tick();
    EXPECT_TRUE(ads.banners().at(0).shown);
    const auto answers = ads.takeAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].findText("type"), "banner_load");
    EXPECT_EQ(answers[0].findReal("loaded"), 1);
    EXPECT_EQ(answers[0].findReal("width"), 320);
    EXPECT_EQ(answers[0].findReal("height"), 50);
    // The banner covers x from 156 to 476 (156 + 320), so 200 hits it and 100 falls to its left.
    EXPECT_TRUE(ads.clickBanner(200, 10));
    EXPECT_FALSE(ads.clickBanner(100, 10));

    ads.addBanner("unit", 3, 156, 0);  // a restart adds it again: replaced, not stacked
    EXPECT_EQ(ads.banners().size(), 1u);
    // The new size applies at once, without waiting for the delay.
    EXPECT_EQ(ads.bannerWidth(), 728);
    ads.moveBanner(596, 495);
    EXPECT_EQ(ads.banners()[0].x, 596);
}

TEST_F(SimulatedAdsTest, InterstitialIsReadyAfterItsLoadAndItsCardFreezesUntilClosed) {
    ads.showInterstitial(std::nullopt);
    // Showing before anything is loaded opens no card and leaves one line in the log.
    EXPECT_FALSE(ads.frozen());
    ASSERT_EQ(log.size(), 1u);

    ads.loadInterstitial(std::nullopt);
    ticks(SimulatedAdService::kInterstitialDelay - 1);
    EXPECT_EQ(ads.interstitialStatus("any-unit"), "Not Ready");
    ads.tick();
    EXPECT_EQ(ads.interstitialStatus("any-unit"), "Ready");
    EXPECT_EQ(answerTypes(), std::vector<std::string>{"interstitial_load"});

    ads.showInterstitial(std::nullopt);
    EXPECT_TRUE(ads.frozen());
    // Showing uses up the loaded ad, so another needs a new load.
    EXPECT_EQ(ads.interstitialStatus("any-unit"), "Not Ready");
    ticks(SimulatedAdService::kCardClosable - 1);
    EXPECT_FALSE(ads.dismissCard());
    // Ticks must go on while frozen is true, or the card would never become closable.
    ads.tick();
    EXPECT_TRUE(ads.dismissCard());
    EXPECT_FALSE(ads.frozen());
    EXPECT_TRUE(ads.takeCardClosed());
    // The closed flag is cleared by reading it, so a close is seen once.
    EXPECT_FALSE(ads.takeCardClosed());
    EXPECT_EQ(answerTypes(), std::vector<std::string>{"interstitial_closed"});
}

TEST_F(SimulatedAdsTest, RewardedVideoIsWatchedOnlyWhenItsCardRunsToTheEnd) {
    ads.loadRewardedVideo("rewarded");
    ticks(SimulatedAdService::kRewardedDelay);
    EXPECT_EQ(answerTypes(), std::vector<std::string>{"rewardedvideo_adloaded"});

    ads.showRewardedVideo("rewarded");
    // Nobody dismisses this card: running its full length closes it and earns the "watched"
    // answer.
    ticks(SimulatedAdService::kCardLength);
    EXPECT_FALSE(ads.frozen());
    EXPECT_EQ(answerTypes(), (std::vector<std::string>{"rewardedvideo_adopened", "rewardedvideo_videostarted",
                                                       "rewardedvideo_watched"}));

    // No second load is needed before showing again. Dismissing at the first closable tick ends
    // the video early, so the last answer differs.
    ads.showRewardedVideo("rewarded");
    ticks(SimulatedAdService::kCardClosable);
    EXPECT_TRUE(ads.dismissCard());
    EXPECT_EQ(answerTypes().back(), "rewardedvideo_notfullywatched");
}

TEST(SimulatedAdsFailingTest, FailedLoadsAnswerLoadedZeroAndNeverReady) {
    // The second argument makes loads fail. A failed load still answers, with loaded 0, so the
    // game is not left waiting.
    SimulatedAdService ads([](const std::string&) {}, true);
    ads.addBanner("unit", 1, 0, 0);
    ads.loadInterstitial("inter");
    for (int i = 0; i < 100; ++i) ads.tick();
    const auto answers = ads.takeAnswers();
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& a : answers) EXPECT_EQ(a.findReal("loaded"), 0);
    EXPECT_EQ(ads.interstitialStatus("inter"), "Not Ready");
    EXPECT_FALSE(ads.banners().at(0).shown);
}

}  // namespace
