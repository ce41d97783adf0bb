// The pause control and the pause menu in a real round of level 1: the pause freezes every other
// instance as it stands, "Resume" brings everything back where it stopped, a second Shift piles up
// pause buttons, "Main Menu" goes to level select with its Ctrl touch still held there.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "screens_support.h"

namespace {

using screens_test::tapAt;
using testing_support::realGame;
using testing_support::TestWorld;

constexpr engine::Point kPauseCorner{950, 50};
constexpr engine::Point kResumeBand{600, 300};
constexpr engine::Point kMainMenuBand{600, 470};

// Launches ship one into level 1's first round, adds a scheduled enemy and a drifting asteroid
// far from the ship, and lets the round run for a while.
void playRound(TestWorld& t) {
    t.start("room247");
    t.frames(2);
    ASSERT_EQ(t.roomName(), "rmfirstr1");
    t.create("enemy", 900, 650);
    t.create("astroid", 900, 100);
    t.frames(60);
    tapAt(t, -50, -50);  // the first tap in the room only registers the pause control's keys
}

void touchAndLift(TestWorld& t, engine::Point at) { tapAt(t, at.x, at.y); }

// What an instance holds: position, alarms, schedule position and its declared fields.
std::string stateOf(engine::Instance& i) {
    std::ostringstream out;
    out << i.id() << ' ' << i.x << ' ' << i.y << ' ' << i.speed() << ' ' << i.direction() << ' ' << i.image_index
        << " tl " << i.timelinePosition();
    for (int a = 0; a < engine::Instance::kAlarms; ++a) out << ' ' << i.alarm(a);
    engine::FieldList fields;
    i.fields(fields);
    for (const auto& f : fields.all()) {
        out << ' ' << f.name << '=';
        if (const auto* d = std::get_if<double*>(&f.target)) out << **d;
        if (const auto* s = std::get_if<std::string*>(&f.target)) out << **s;
        if (const auto* r = std::get_if<engine::InstanceRef*>(&f.target)) out << (*r)->id;
    }
    return out.str();
}

bool isPauseKind(const TestWorld& t, const engine::Instance& i) {
    const auto name = t.world.kinds().name(i.kind());
    return name == "deneme11" || name == "deneme3" || name == "deneme21";
}

std::vector<std::string> playState(TestWorld& t) {
    std::vector<std::string> all;
    for (engine::Instance* i : t.world.allInstances())
        if (!isPauseKind(t, *i)) all.push_back(stateOf(*i) + (i->active() ? " on" : " off"));
    return all;
}

std::size_t live(TestWorld& t, const char* kind) { return t.world.instancesOf(t.kind(kind)).size(); }

TEST(Pause, FreezesEveryOtherInstanceAsItStandsAndResumeGoesOnFromThere) {
    TestWorld t(realGame());
    playRound(t);
    const std::size_t timelines = [&] {
        std::size_t n = 0;
        for (engine::Instance* i : t.world.allInstances()) n += i->timelineRunning();
        return n;
    }();
    ASSERT_GT(timelines, 0U);

    touchAndLift(t, kPauseCorner);
    for (engine::Instance* i : t.world.allInstances())
        EXPECT_EQ(i->active(), isPauseKind(t, *i)) << t.world.kinds().name(i->kind());
    EXPECT_EQ(t.world.count(t.kind("deneme3")), 1U);
    EXPECT_EQ(t.world.count(t.kind("deneme21")), 1U);
    const auto frozen = playState(t);
    t.frames(90);
    EXPECT_EQ(playState(t), frozen);

    // The scheduled enemy's place in its schedule, to see that it goes on from there.
    engine::Instance& scheduled = *t.world.instancesOf(t.kind("enemy")).front();
    const int frozenAt = scheduled.timelinePosition();

    t.touch(kResumeBand.x, kResumeBand.y);
    t.frames(1);
    EXPECT_EQ(live(t, "deneme3") + live(t, "deneme21"), 0U);
    EXPECT_EQ(scheduled.timelinePosition(), frozenAt) << "the schedules play before the step that resumes";
    t.lift();
    t.frames(1);
    EXPECT_EQ(t.roomName(), "rmfirstr1");
    EXPECT_TRUE(t.world.exists(t.kind("score")));
    EXPECT_TRUE(t.world.exists(t.kind("playerspaceship")));
    EXPECT_NE(playState(t), frozen);
    EXPECT_EQ(scheduled.timelinePosition(), frozenAt + 1) << "one frame on from where it froze";
}

TEST(Pause, ASecondShiftPilesUpPauseButtonsThatResumeRemovesAll) {
    TestWorld t(realGame());
    playRound(t);
    touchAndLift(t, kPauseCorner);
    t.press(16);
    t.frames(1);
    t.release(16);
    t.frames(1);
    EXPECT_EQ(live(t, "deneme3"), 2U);
    EXPECT_EQ(live(t, "deneme21"), 2U);
    EXPECT_EQ(t.world.count(t.kind("deneme3")), 1U) << "the old pair stays deactivated";
    t.press(18);
    t.frames(1);
    EXPECT_EQ(live(t, "deneme3") + live(t, "deneme21"), 0U);
    EXPECT_TRUE(t.world.exists(t.kind("score")));
}

TEST(Pause, MainMenuGoesToLevelSelectWhereTheHeldCtrlOpensLevelSixIfShown) {
    for (const double lvlpoints : {0.0, 1e4}) {
        SCOPED_TRACE(lvlpoints);
        TestWorld t(realGame());
        playRound(t);
        game::findGameState(t.world)->setLvlpoints(lvlpoints);
        touchAndLift(t, kPauseCorner);
        t.touch(kMainMenuBand.x, kMainMenuBand.y);
        t.frames(1);
        EXPECT_EQ(t.roomName(), "lvlselect");
        t.frames(3);
        EXPECT_EQ(t.roomName(), lvlpoints == 0 ? "lvlselect" : "rmsixth");
        t.lift();
        t.frames(1);
    }
}

// Alt held as the pause begins: its release brings every instance back and leaves the pause
// buttons standing, and the score object, active again, hides them at its next step.
TEST(Pause, ResumesReleaseBringsEverythingBackWithoutClosingTheMenu) {
    TestWorld t(realGame());
    playRound(t);
    t.press(18);
    t.frames(1);
    t.press(16);
    t.frames(1);
    t.release(16);
    t.frames(1);
    ASSERT_FALSE(t.world.exists(t.kind("score")));
    t.release(18);
    t.frames(1);
    EXPECT_TRUE(t.world.exists(t.kind("score")));
    EXPECT_TRUE(t.world.exists(t.kind("spawner")));
    EXPECT_EQ(live(t, "deneme3"), 1U);
    EXPECT_EQ(live(t, "deneme21"), 1U);
    EXPECT_EQ(t.world.count(t.kind("deneme3")) + t.world.count(t.kind("deneme21")), 0U);
}

TEST(Pause, TheMiddleBandsWhilePlayingChangeNothing) {
    TestWorld t(realGame());
    playRound(t);
    touchAndLift(t, kPauseCorner);  // registers the bands
    t.press(18);
    t.frames(1);
    t.release(18);
    t.frames(1);
    for (const engine::Point band : {kResumeBand, kMainMenuBand}) {
        touchAndLift(t, band);
        t.frames(1);
        EXPECT_EQ(t.roomName(), "rmfirstr1");
        EXPECT_EQ(t.world.count(t.kind("deneme3")) + t.world.count(t.kind("deneme21")), 0U);
        EXPECT_TRUE(t.world.exists(t.kind("score")));
        EXPECT_TRUE(t.world.exists(t.kind("spawner")));
    }
}

TEST(Pause, TheFirstTapInARoomOnlyRegistersTheCorner) {
    TestWorld t(realGame());
    t.start("room247");
    t.frames(120);
    touchAndLift(t, kPauseCorner);
    EXPECT_EQ(live(t, "deneme3"), 0U);
    touchAndLift(t, kPauseCorner);
    EXPECT_EQ(live(t, "deneme3"), 1U);
}

}  // namespace
