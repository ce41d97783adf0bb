// The ad test panel in room181: its start-up, its texts, the loading notice, the buttons'
// highlight and the lines it writes for the service's answers.
#include <gtest/gtest.h>

#include <optional>

#include "ads_support.h"

namespace {

using ads_test::actions;
using ads_test::answer;
using ads_test::Calls;
using ads_test::id;
using engine::DrawCommand;
using game::AdId;
using testing_support::realGame;
using testing_support::TestWorld;

// The texts of the last frame drawn, by where they stand.
std::optional<std::string> textAt(TestWorld& t, engine::Point at) {
    // The position must match exactly and the first text found there wins; no text there gives an
    // empty optional, which the tests read as "not drawn".
    for (const DrawCommand& c : t.world.draw().commands())
        if (c.type == DrawCommand::Type::Text && c.at == at) return c.text;
    return std::nullopt;
}

constexpr engine::Point kLoading{10, 50};

// beside() gives the place of a status text, 160 right of and 10 below its button. It reads the
// living instance, so it must be called before that instance is destroyed.
struct Panel : ::testing::Test {
    TestWorld t{realGame()};
    engine::Instance& first(const char* kind) { return *t.world.first(t.kind(kind)); }
    engine::Point beside(const char* kind) { return {first(kind).x + 160, first(kind).y + 10}; }
};

TEST_F(Panel, StartsTheServiceWithTheTestUnitOfItsSystem) {
    // Each system gets a fresh world, because the platform has to be set before start() makes the
    // service calls.
    for (bool ios : {false, true}) {
        TestWorld w(realGame());
        w.platform.ios = ios;
        w.start("room181");
        const Calls expected{
            {"initialise", {id(ios ? AdId::test_interstitial_id_ios : AdId::test_interstitial_id_other)}},
            {"load_interstitial", {}},
        };
        const Calls calls = actions(w.ads);
        ASSERT_GE(calls.size(), 2U);
        // Compares the first two calls in order and leaves later ones open; the size check above
        // keeps begin() + 2 inside the list.
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + 2), expected) << "placements are made before game start";
        EXPECT_EQ(*w.global("useTestAds"), 0);
    }
}

TEST_F(Panel, ATouchOnAPanelButtonPressesNoMuteKey) {
    t.start("room181");
    t.touch(1, 1);
    t.lift();
    t.frames(1);  // registers the keys of the room's buttons
    for (const char* kind : {"objLoadInterstitial", "objShowInterstitial", "objToggleTest"}) {
        const engine::Box b = first(kind).bounds();
        // The key's far edges are exclusive and the button's are inclusive. A key at x 0 with
        // width 100 misses a button whose left is 100, but a key starting at 99 touches a button
        // whose right is 99.
        for (const auto& [r, code] : t.world.touchKeys().entries())
            EXPECT_FALSE(b.left < r.x + r.w && r.x <= b.right && b.top < r.y + r.h && r.y <= b.bottom)
                << kind << " reaches into the touch key of code " << code;
    }
}

TEST_F(Panel, DrawsTheServicesStateBesideItsAnchors) {
    t.ads.bannerW = 320;
    t.ads.bannerH = 50;
    t.start("room181");
    t.frames(1);
    EXPECT_EQ(textAt(t, beside("objLoadInterstitial")), "Not Ready");
    EXPECT_EQ(textAt(t, {250, 384}), "Banner size = \n320x50");
    EXPECT_EQ(textAt(t, beside("objToggleTest")), "Disabled");
    *t.global("useTestAds") = 1;
    t.frames(1);
    EXPECT_EQ(textAt(t, beside("objToggleTest")), "Enabled");

    // Both places are saved first, since beside() would have no instance to read once the buttons
    // are gone.
    const engine::Point status = beside("objLoadInterstitial");
    const engine::Point toggle = beside("objToggleTest");
    t.world.destroyAll(t.kind("objLoadInterstitial"));
    t.world.destroyAll(t.kind("objToggleTest"));
    t.frames(1);
    EXPECT_FALSE(textAt(t, status));
    EXPECT_FALSE(textAt(t, toggle));
    EXPECT_TRUE(textAt(t, {250, 384})) << "the texts without an anchor are skipped, the rest stay";
}

// Two ways end the notice. First the status turns "Ready"; then, with a new load button and the
// status back at "Not Ready", an answer ends it even though it reports a failed load.
TEST_F(Panel, ShowsLoadingUntilTheUnitIsReadyOrALoadAnswerCame) {
    t.start("room181");
    EXPECT_EQ(*t.global("interLoading"), 1) << "the load button stands after the controller";
    t.frames(2);
    EXPECT_EQ(textAt(t, kLoading), "Loading");
    t.ads.status = "Ready";
    t.frames(1);
    EXPECT_FALSE(textAt(t, kLoading));
    EXPECT_EQ(*t.global("interLoading"), 0);

    t.ads.status = "Not Ready";
    t.create("objLoadInterstitial", 64, 600);
    t.frames(1);
    EXPECT_EQ(textAt(t, kLoading), "Loading");
    t.ads.queueAnswer(answer({{"type", "interstitial_load"}, {"loaded", 0.0}}));
    t.frames(1);
    EXPECT_FALSE(textAt(t, kLoading));
    EXPECT_EQ(*t.global("interLoading"), 0);
}

// The reverse of the creation order in room181: with the controller made last, the load button's
// request leaves no notice behind.
TEST_F(Panel, AControllerMadeAfterTheLoadButtonNeverShowsLoading) {
    t.start("rmmenu");
    t.create("objLoadInterstitial", 64, 160);
    t.create("objControl", 0, 0);
    t.frames(3);
    EXPECT_FALSE(textAt(t, kLoading));
}

TEST_F(Panel, AButtonLightsUpFromAPressOverItToAReleaseOverIt) {
    t.start("room181");
    engine::Instance& show = first("objShowInterstitial");
    const engine::Point inside{show.x + 10, show.y + 10};
    // Looks for a red rectangle reaching 2 beyond the sprite's top left and 1 past its size. For a
    // 100 by 40 sprite at (64, 160) that is (62, 158) to (165, 201).
    auto highlighted = [&] {
        for (const DrawCommand& c : t.world.draw().commands())
            if (c.type == DrawCommand::Type::FilledRect && c.colour == engine::kRed &&
                c.at == engine::Point{show.x - 2, show.y - 2} &&
                c.to == engine::Point{show.x + show.spriteWidth() + 1, show.y + show.spriteHeight() + 1})
                return true;
        return false;
    };
    t.frames(1);
    // Takes the start-up calls out of the list, so the checks for an empty list below see just
    // what the touches cause.
    actions(t.ads);
    EXPECT_FALSE(highlighted());
    t.touch(inside.x, inside.y);
    t.frames(1);
    EXPECT_TRUE(highlighted());
    EXPECT_EQ(t.world.draw().colour(), engine::kWhite) << "the colour is white again after the highlight";
    // The finger slides off while still down, so the release lands outside the button: the
    // highlight stays and no ad is shown.
    t.move(600, 700);
    t.frames(1);
    t.lift();
    t.frames(2);
    EXPECT_TRUE(highlighted()) << "a release elsewhere keeps it lit";
    EXPECT_TRUE(actions(t.ads).empty());

    // A second press and release, both over the button, clears the highlight. The service call is
    // absent in the release's frame and comes one frame later.
    t.touch(inside.x, inside.y);
    t.frames(1);
    t.lift();
    t.frames(1);
    EXPECT_FALSE(highlighted());
    EXPECT_TRUE(actions(t.ads).empty());
    t.frames(1);
    EXPECT_EQ(actions(t.ads), (Calls{{"show_interstitial", {}}})) << "the show button shows one step after";
}

TEST_F(Panel, WritesEveryAnswerToTheDebugLog) {
    const std::string event = "Social async event...";
    struct Case {
        engine::ValueMap answer;
        std::vector<std::string> lines;
    };
    // The general event line comes first in each case. An answer without "loaded" counts as a
    // failed load, while a banner width that is not a number, an unhandled type or a missing type
    // adds no second line.
    const Case cases[] = {
        {answer({{"type", "banner_load"}, {"loaded", 1.0}, {"width", 320.0}, {"height", 50.0}}),
         {event, "Banner loaded: size=320,50"}},
        {answer({{"type", "banner_load"}, {"loaded", 0.0}}), {event, "Banner failed to load!"}},
        {answer({{"type", "banner_load"}, {"loaded", 1.0}, {"width", "abc"}, {"height", 50.0}}), {event}},
        {answer({{"type", "interstitial_load"}, {"loaded", 1.0}}), {event, "Interstitial loaded"}},
        {answer({{"type", "interstitial_load"}, {"loaded", 0.0}}), {event, "Interstitial failed to load!"}},
        {answer({{"type", "interstitial_load"}}), {event, "Interstitial failed to load!"}},
        {answer({{"type", "rewardedvideo_adloaded"}}), {event}},
        {answer({{"loaded", 1.0}}), {event}},
    };
    for (const Case& c : cases) {
        TestWorld w(realGame());
        w.start("room181");
        w.frames(1);
        // Drops the lines written during start-up, so the comparison below can demand the exact
        // list, order included.
        w.platform.lines.clear();
        w.ads.queueAnswer(c.answer);
        w.frames(1);
        EXPECT_EQ(w.platform.lines, c.lines) << c.lines.back();
    }
}

}  // namespace
