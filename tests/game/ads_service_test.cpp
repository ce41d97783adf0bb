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

// Runs the game in a TestWorld against a scripted advertising service and compares the calls it
// recorded with exact, ordered lists. The usual course is to start the world, take the calls made
// so far so that they do not count, queue an answer or create an object, run one frame and take
// the calls again. Because actions empties the record, a check covers only what happened since the
// previous take. Each case that queues an answer builds its own world, so the reward and the flags
// start afresh.
TEST(AdService, TheFirstRoomStartsTheServiceThenAddsTheTopBanner) {
    TestWorld t(realGame());
    t.start();
    // clang-format off
    const Calls expected{
        {"initialise", {id(AdId::interstitial_id), id(AdId::app_id)}},
        {"load_interstitial", {}},
        {"load_rewarded", {id(AdId::rewarded_id)}},
        {"add_banner", {id(AdId::banner_id), 1.0, 156.0, 0.0}},
    };
    // clang-format on
    EXPECT_EQ(actions(t.ads), expected);
    // The take above emptied the record, so whatever these frames add is new; status questions are
    // filtered out and do not count.
    t.frames(3);
    EXPECT_TRUE(actions(t.ads).empty()) << "game-start calls happen once";
}

// A first room that holds every ad object: creation calls as the placements are made, then game
// start in instance order (the run-wide controller first), then room start.
TEST(AdService, EveryObjectMakesItsCallsInItsEventsInOrder) {
    // Held by value because a room is added to this definition below.
    engine::GameDefinition game = realGame();
    engine::RoomDef room;
    room.name = "every_ad_object";
    // The order of this list decides the order of the game-start calls expected below. The
    // run-wide `ads` is not placed here, yet its calls come first among them. showad and
    // showrewardedad have no line in the expected list, so a call from either in these events
    // would fail the test.
    for (const char* kind : {"object287", "object288", "object291", "object297", "object2911", "object289", "object290",
                             "object29111", "showad", "showrewardedad"}) {
        engine::PlacementDef placed;
        placed.kind = game.kinds.require(kind);
        room.placements.push_back(placed);
    }
    // The room goes in before the world is built from the definition. It is moved from here, so
    // only the returned id is used afterwards.
    const engine::RoomId first = game.rooms.add(std::move(room));
    TestWorld t(game);
    t.world.start(first);
    // clang-format off
    const Calls expected{
        {"load_interstitial", {id(AdId::interstitial_id3)}},  // object289, create
        {"initialise", {id(AdId::app_id2)}},                   // object290, create
        {"load_interstitial", {}},
        {"initialise", {id(AdId::interstitial_id), id(AdId::app_id)}},  // ads, game start
        {"load_interstitial", {}},
        {"load_rewarded", {id(AdId::rewarded_id)}},
        {"initialise", {id(AdId::interstitial_id2), id(AdId::app_id2)}},  // object287
        {"add_banner", {id(AdId::banner_id), 3.0, 156.0, 0.0}},          // object288
        {"add_banner", {id(AdId::banner_id), 1.0, 156.0, 0.0}},          // object291
        {"initialise", {id(AdId::app_id2)}},                              // object297
        {"add_banner", {id(AdId::banner_id), 1.0, 0.0, 0.0}},
        {"initialise", {id(AdId::app_id2)}},
        {"add_banner", {id(AdId::interstitial_id3), 1.0, 0.0, 768.0}},
        {"load_interstitial", {id(AdId::interstitial_id2)}},  // object2911
        {"initialise", {id(AdId::interstitial_id3)}},         // object289, room start
        {"show_interstitial", {}},                            // object29111, room start
    };
    // clang-format on
    EXPECT_EQ(actions(t.ads), expected);
}

TEST(AdService, AnInterstitialIsAskedForAtEveryStartOfTheGameOverRoomOnly) {
    TestWorld t(realGame());
    t.start();
    // room18 comes twice with another room between, so a request made only on the first visit
    // would fail.
    for (const char* room : {"lvlselect", "room18", "rmfirstr1", "room18"}) {
        // Drops the calls of the start or of the previous room, so that the check sees this room
        // alone.
        actions(t.ads);
        t.world.gotoRoom(room);
        t.frames(1);
        const Calls shown{{"show_interstitial", {}}};
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses, not text.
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
        // The values expected in the fields of `ads` after the answer: 1 for set, 0 for clear.
        double rewardedLoaded, rewardedViewed;
    };
    // clang-format off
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
    // clang-format on
    for (const Case& c : cases) {
        TestWorld t(realGame());
        t.start();
        // A frame passes before the record and the log are emptied, so the first frame's own calls
        // and lines are not taken for the answer's.
        t.frames(1);
        actions(t.ads);
        t.platform.lines.clear();
        // The answer waits in the queue until the frame below hands it out.
        t.ads.queueAnswer(c.answer);
        t.frames(1);
        engine::Instance& ads = *t.world.first(t.kind("ads"));
        // The reward starts at 1, so a watched video gives 1 + 2 = 3 and the rows with no charge
        // must leave it at 1.
        EXPECT_EQ(*t.global("reward"), 1 + c.charges) << c.what;
        EXPECT_EQ(t.platform.lines, c.log) << c.what;
        EXPECT_EQ(actions(t.ads), c.calls) << c.what;
        // This holds for every row, the failed load included: an answer with loaded 0 does not
        // clear a flag that is already set.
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
    // Each controller present adds 2 on its own: both give 1 + 4 = 5, either one alone gives 3,
    // and with neither the reward stays 1.
    for (const Case c : {Case{true, true, 4}, Case{false, true, 2}, Case{true, false, 2}, Case{false, false, 0}}) {
        TestWorld t(realGame());
        t.start();
        if (c.twin) t.create("showrewardedad", 0, 0);
        // Leaves the twin as the only receiver, or no receiver at all, before the answer is
        // queued.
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
    // Gives the two controllers present a watched video first, so that the partly watched one has
    // something to clear.
    t.ads.queueAnswer(answer({{"id", 9817.0}, {"type", "rewardedvideo_watched"}}));
    t.frames(1);
    engine::Instance& fresh = t.create("showrewardedad", 0, 0);
    // This twin was made after the watched answer, so its flag is set by hand; otherwise the check
    // for 0 could pass without the second answer doing anything.
    engine::World::setField(fresh, "rewarded_viewed", 1.0);
    actions(t.ads);
    t.ads.queueAnswer(answer({{"id", 9817.0}, {"type", "rewardedvideo_notfullywatched"}}));
    t.frames(1);
    const Calls reload{{"load_rewarded", {id(AdId::rewarded_id)}}};
    // One answer yields three identical loads, because each of the three objects reacts without
    // regard to the others.
    EXPECT_EQ(actions(t.ads), (Calls{reload[0], reload[0], reload[0]})) << "ads and both twins";
    for (engine::Instance* i : {&twin, &fresh, t.world.first(t.kind("ads"))})
        EXPECT_EQ(engine::World::getField(*i, "rewarded_viewed"), engine::Value(0.0));
}

TEST(AdService, TheBannerCentresOnTheDeviceDisplayInRealNumbers) {
    // NaN has the type of a number, so checking the type alone would let it through to the
    // position.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        engine::ValueMap answer;
        Calls calls;
    };
    // The parameters are Values rather than doubles so that a row can put text where a number
    // belongs.
    const auto banner = [](engine::Value id, engine::Value loaded, engine::Value width, engine::Value height) {
        return answer({{"id", id}, {"type", "banner_load"}, {"loaded", loaded}, {"width", width}, {"height", height}});
    };
    // clang-format off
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
    // clang-format on
    for (const Case& c : cases) {
        TestWorld t(realGame());
        // The expected positions follow from this size: (1920 - 728) / 2 = 596 and (1080 - 90) / 2
        // = 495. A height of 91 gives 494.5, which must not be rounded.
        t.platform.width = 1920;
        t.platform.height = 1080;
        t.start();
        t.create("object297", 0, 0);
        // Discards the calls made up to here, so that only a move caused by the answer remains.
        actions(t.ads);
        t.ads.queueAnswer(c.answer);
        t.frames(1);
        EXPECT_EQ(actions(t.ads), c.calls) << c.what;
    }
}

TEST(AdService, AnyInterstitialLoadAnswerEndsThePanelsWait) {
    // The two answers differ in both respects that might matter: the first has no id and reports a
    // failure, the second has the id and reports success.
    for (const auto& a : {answer({{"type", "interstitial_load"}, {"loaded", 0.0}}),
                          answer({{"id", 9817.0}, {"type", "interstitial_load"}, {"loaded", 1.0}})}) {
        TestWorld t(realGame());
        t.start();
        t.create("object297", 0, 0);
        *t.global("interLoading") = 1;
        // The wait flag was just set to 1, so finding 0 after the frame shows that this answer
        // cleared it.
        t.ads.queueAnswer(a);
        t.frames(1);
        EXPECT_EQ(*t.global("interLoading"), 0);
        // The controller keeps its loaded flag at 1 in both cases, even after the failed load.
        EXPECT_EQ(engine::World::getField(*t.world.first(t.kind("ads")), "interstitial_loaded"), engine::Value(1.0));
    }
}

}  // namespace
