// The advertising service's use: which object makes which call in which event, the answer table
// of the controller and its twin, and the banner centring.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ads_support.h"

namespace {

using ads_test::actions;
using ads_test::answer;
using ads_test::Calls;
using ads_test::id;
using game::AdId;
using testing_support::realGame;
using testing_support::TestWorld;

TEST(AdService, TheFirstRoomStartsTheServiceThenAddsTheTopBanner) {
    TestWorld t(realGame());
    t.start();
    const Calls expected{
        {"initialise", {id(AdId::interstitial_id), id(AdId::app_id)}},
        {"load_interstitial", {}},
        {"load_rewarded", {id(AdId::rewarded_id)}},
        {"add_banner", {id(AdId::banner_id), 1.0, 156.0, 0.0}},
    };
    EXPECT_EQ(actions(t.ads), expected);
    t.frames(3);
    EXPECT_TRUE(actions(t.ads).empty()) << "game-start calls happen once";
}

TEST(AdService, EachObjectMakesItsCallsInItsEvents) {
    struct Case {
        const char* kind;
        Calls create, gameStart, roomStart;
    };
    const Case cases[] = {
        {"object287", {}, {{"initialise", {id(AdId::interstitial_id2), id(AdId::app_id2)}}}, {}},
        {"object288", {}, {{"add_banner", {id(AdId::banner_id), 3.0, 156.0, 0.0}}}, {}},
        {"object291", {}, {{"add_banner", {id(AdId::banner_id), 1.0, 156.0, 0.0}}}, {}},
        {"object297",
         {},
         {{"initialise", {id(AdId::app_id2)}},
          {"add_banner", {id(AdId::banner_id), 1.0, 0.0, 0.0}},
          {"initialise", {id(AdId::app_id2)}},
          {"add_banner", {id(AdId::interstitial_id3), 1.0, 0.0, 768.0}}},
         {}},
        {"object2911", {}, {{"load_interstitial", {id(AdId::interstitial_id2)}}}, {}},
        {"object289", {{"load_interstitial", {id(AdId::interstitial_id3)}}}, {}, {{"initialise", {id(AdId::interstitial_id3)}}}},
        {"object290", {{"initialise", {id(AdId::app_id2)}}, {"load_interstitial", {}}}, {}, {}},
        {"object29111", {}, {}, {{"show_interstitial", {}}}},
        {"showad", {}, {}, {}},
        {"showrewardedad", {}, {}, {}},
    };
    for (const Case& c : cases) {
        TestWorld t(realGame());
        t.start();
        actions(t.ads);
        engine::Instance& i = t.create(c.kind, 0, 0);
        EXPECT_EQ(actions(t.ads), c.create) << c.kind;
        i.onGameStart();
        EXPECT_EQ(actions(t.ads), c.gameStart) << c.kind;
        i.onRoomStart();
        EXPECT_EQ(actions(t.ads), c.roomStart) << c.kind;
    }
}

TEST(AdService, AnInterstitialIsAskedForAtEveryStartOfTheGameOverRoomOnly) {
    TestWorld t(realGame());
    t.start();
    for (const char* room : {"lvlselect", "room18", "rmfirstr1", "room18"}) {
        actions(t.ads);
        t.world.gotoRoom(room);
        t.frames(1);
        const Calls shown{{"show_interstitial", {}}};
        EXPECT_EQ(actions(t.ads), std::string(room) == "room18" ? shown : Calls{}) << room;
    }
}

// The answer table of `ads` (standing alone, as in the game), malformed answers among them.
TEST(AdService, TheControllerActsOnTheServicesAnswersByType) {
    struct Case {
        const char* what;
        engine::ValueMap answer;
        double charges;  // added to `reward`
        std::vector<std::string> log;
        Calls calls;
        double rewardedLoaded, rewardedViewed;
    };
    const Case cases[] = {
        {"watched", answer({{"id", 9817.0}, {"type", "rewardedvideo_watched"}}), 2, {"Rewards Video Watched"}, {}, 0, 1},
        {"not fully watched", answer({{"id", 9817.0}, {"type", "rewardedvideo_notfullywatched"}}), 0,
         {"Rewards Video Not Fully Watched"}, {{"load_rewarded", {id(AdId::rewarded_id)}}}, 0, 0},
        {"opened", answer({{"id", 9817.0}, {"type", "rewardedvideo_adopened"}}), 0, {"Rewards Video Opened"}, {}, 0, 0},
        {"started", answer({{"id", 9817.0}, {"type", "rewardedvideo_videostarted"}}), 0, {"Rewards Video Started"}, {},
         0, 0},
        {"video loaded", answer({{"id", 9817.0}, {"type", "rewardedvideo_adloaded"}}), 0, {}, {}, 1, 0},
        {"closed", answer({{"id", 9817.0}, {"type", "interstitial_closed"}}), 0, {}, {{"load_interstitial", {}}}, 0, 0},
        {"failed load", answer({{"id", 9817.0}, {"type", "interstitial_load"}, {"loaded", 0.0}}), 0, {}, {}, 0, 0},
        {"unknown type", answer({{"id", 9817.0}, {"type", "banner_load"}, {"loaded", 1.0}}), 0, {}, {}, 0, 0},
        {"other id", answer({{"id", 9816.0}, {"type", "rewardedvideo_watched"}}), 0, {}, {}, 0, 0},
        {"no id", answer({{"type", "rewardedvideo_watched"}}), 0, {}, {}, 0, 0},
        {"id as text", answer({{"id", "9817"}, {"type", "rewardedvideo_watched"}}), 0, {}, {}, 0, 0},
        {"type as a number", answer({{"id", 9817.0}, {"type", 3.0}}), 0, {}, {}, 0, 0},
        {"empty", answer({}), 0, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        TestWorld t(realGame());
        t.start();
        t.frames(1);
        actions(t.ads);
        t.platform.lines.clear();
        t.ads.queueAnswer(c.answer);
        t.frames(1);
        engine::Instance& ads = *t.world.first(t.kind("ads"));
        EXPECT_EQ(*t.global("reward"), 1 + c.charges) << c.what;
        EXPECT_EQ(t.platform.lines, c.log) << c.what;
        EXPECT_EQ(actions(t.ads), c.calls) << c.what;
        EXPECT_EQ(engine::World::getField(ads, "interstitial_loaded"), engine::Value(1.0)) << c.what;
        EXPECT_EQ(engine::World::getField(ads, "rewarded_loaded"), engine::Value(c.rewardedLoaded)) << c.what;
        EXPECT_EQ(engine::World::getField(ads, "rewarded_viewed"), engine::Value(c.rewardedViewed)) << c.what;
    }
}

TEST(AdService, EveryControllerPresentPaysForOneWatchedVideo) {
    const auto watched = answer({{"id", 9817.0}, {"type", "rewardedvideo_watched"}});
    struct Case {
        bool twin;
        bool controller;
        double charges;
    };
    for (const Case c : {Case{true, true, 4}, Case{false, true, 2}, Case{true, false, 2}, Case{false, false, 0}}) {
        TestWorld t(realGame());
        t.start();
        if (c.twin) t.create("showrewardedad", 0, 0);
        if (!c.controller) t.world.destroyAll(t.kind("ads"));
        t.ads.queueAnswer(watched);
        t.frames(1);
        EXPECT_EQ(*t.global("reward"), 1 + c.charges) << c.twin << c.controller;
    }
}

TEST(AdService, APartlyWatchedVideoLoadsAnotherAndClearsTheViewedFlagOfBoth) {
    TestWorld t(realGame());
    t.start();
    engine::Instance& twin = t.create("showrewardedad", 0, 0);
    t.ads.queueAnswer(answer({{"id", 9817.0}, {"type", "rewardedvideo_watched"}}));
    t.frames(1);
    engine::Instance& fresh = t.create("showrewardedad", 0, 0);
    engine::World::setField(fresh, "rewarded_viewed", 1.0);
    actions(t.ads);
    t.ads.queueAnswer(answer({{"id", 9817.0}, {"type", "rewardedvideo_notfullywatched"}}));
    t.frames(1);
    const Calls reload{{"load_rewarded", {id(AdId::rewarded_id)}}};
    EXPECT_EQ(actions(t.ads), (Calls{reload[0], reload[0], reload[0]})) << "ads and both twins";
    for (engine::Instance* i : {&twin, &fresh, t.world.first(t.kind("ads"))})
        EXPECT_EQ(engine::World::getField(*i, "rewarded_viewed"), engine::Value(0.0));
}

TEST(AdService, TheBannerCentresOnTheDeviceDisplayInRealNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        engine::ValueMap answer;
        Calls calls;
    };
    const auto banner = [](engine::Value id, engine::Value loaded, engine::Value width, engine::Value height) {
        return answer({{"id", id}, {"type", "banner_load"}, {"loaded", loaded}, {"width", width}, {"height", height}});
    };
    const Case cases[] = {
        {"728 by 90", banner(9817.0, 1.0, 728.0, 90.0), {{"move_banner", {596.0, 495.0}}}},
        {"a half pixel stays", banner(9817.0, 1.0, 728.0, 91.0), {{"move_banner", {596.0, 494.5}}}},
        {"any id", banner(1.0, 1.0, 728.0, 90.0), {{"move_banner", {596.0, 495.0}}}},
        {"failed load", banner(9817.0, 0.0, 728.0, 90.0), {}},
        {"loaded as text", banner(9817.0, "1", 728.0, 90.0), {}},
        {"width as text", banner(9817.0, 1.0, "abc", 90.0), {}},
        {"width not a number", banner(9817.0, 1.0, nan, 90.0), {}},
        {"no height", answer({{"type", "banner_load"}, {"loaded", 1.0}, {"width", 728.0}}), {}},
        {"no loaded", answer({{"type", "banner_load"}, {"width", 728.0}, {"height", 90.0}}), {}},
    };
    for (const Case& c : cases) {
        TestWorld t(realGame());
        t.platform.width = 1920;
        t.platform.height = 1080;
        t.start();
        t.create("object297", 0, 0);
        actions(t.ads);
        t.ads.queueAnswer(c.answer);
        t.frames(1);
        EXPECT_EQ(actions(t.ads), c.calls) << c.what;
    }
}

TEST(AdService, AnyInterstitialLoadAnswerEndsThePanelsWait) {
    for (const auto& a : {answer({{"type", "interstitial_load"}, {"loaded", 0.0}}),
                          answer({{"id", 9817.0}, {"type", "interstitial_load"}, {"loaded", 1.0}})}) {
        TestWorld t(realGame());
        t.start();
        t.create("object297", 0, 0);
        *t.global("interLoading") = 1;
        t.ads.queueAnswer(a);
        t.frames(1);
        EXPECT_EQ(*t.global("interLoading"), 0);
        EXPECT_EQ(engine::World::getField(*t.world.first(t.kind("ads")), "interstitial_loaded"), engine::Value(1.0));
    }
}

}  // namespace
