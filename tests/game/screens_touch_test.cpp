// Touch keys belong to the whole game: the first tap on a screen only registers them, they stay
// from screen to screen, and a touch that begins on one screen ends on the next, where its release
// acts. Also the keyboard navigation step of the labelled and label-less buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/screens/button.h"
#include "screens_support.h"

namespace {

using screens_test::enterWith;
using screens_test::fieldOf;
using screens_test::roomsEntered;
using screens_test::tapAt;
using testing_support::realGame;
using testing_support::TestWorld;

constexpr engine::Point kNowhere{-50, -50};  // inside no touch key

TEST(TouchKeys, TouchesThatBeginOnOneScreenActOnTheNext) {
    const struct {
        const char* room;
        double lvlpoints;
        bool armed;  // a tap anywhere on the screen first
        engine::Point touch;
        std::vector<std::string> entered;  // by the touch and its lift, in order
        // clang-format off
    } cases[] = {
        {"rmmenu", 0, false, {400, 260}, {}},  // the first tap only registers
        {"rmmenu", 0, true, {400, 260}, {"lvlselect", "rmfirst"}},
        {"lvlselect", 1, true, {90, 570}, {"rmsecond", "room2501"}},
        {"lvlselect", 1e5, true, {280, 280}, {"rmseventh", "room248111111"}},
        {"lvlselect", 0, true, {60, 220}, {"room183", "room2491111111111111111111111111"}},
        {"lvlselect", 0, true, {90, 570}, {}},  // level 2 is locked: its spot does nothing
        {"rmfirst", 0, true, {500, 70}, {"room247"}},  // level 1's set acts on the release
        {"rmsecond", 0, true, {500, 70}, {"room2471", "rmsecondr1"}},  // on the press; the warp goes on
        {"rmsecond", 0, true, {500, 150}, {}},  // the gap between slots 1 and 2
        {"rmsecond", 0, true, {300, 70}, {}},   // left of the column
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " at " + std::to_string(c.touch.x) + "," + std::to_string(c.touch.y));
        TestWorld t(realGame());
        t.start();
        if (std::string(c.room) != "rmmenu") enterWith(t, c.room, c.lvlpoints);
        if (c.armed) tapAt(t, kNowhere.x, kNowhere.y);
        roomsEntered(t);
        tapAt(t, c.touch.x, c.touch.y);
        EXPECT_EQ(roomsEntered(t), c.entered);
    }
}

TEST(TouchKeys, ManyTapsLeaveOneEntryPerDistinctKeyAndRoomsKeepThem) {
    TestWorld t(realGame());
    t.start();
    tapAt(t, kNowhere.x, kNowhere.y);
    const std::size_t onMenu = t.world.touchKeys().size();
    for (int i = 0; i < 5; ++i) tapAt(t, kNowhere.x, kNowhere.y);
    EXPECT_EQ(t.world.touchKeys().size(), onMenu);
    enterWith(t, "lvlselect");
    for (int i = 0; i < 5; ++i) tapAt(t, kNowhere.x, kNowhere.y);
    std::set<std::pair<std::vector<double>, engine::KeyCode>> distinct;
    for (const auto& e : t.world.touchKeys().entries())
        distinct.insert({{e.rect.x, e.rect.y, e.rect.w, e.rect.h}, e.code});
    EXPECT_EQ(distinct.size(), t.world.touchKeys().size());
    EXPECT_GT(t.world.touchKeys().size(), onMenu);

    // The main menu's "Singleplayer" key (Space) still answers on the level-select screen, where
    // the level-1 button acts on its release.
    roomsEntered(t);
    tapAt(t, 400, 260);
    EXPECT_EQ(roomsEntered(t), std::vector<std::string>{"rmfirst"});
}

// Key presses of one frame on the main menu, then the fate of a press of Space on "Singleplayer".
TEST(Navigation, UpOrDownFlipsMposOfALabelledButtonAndBlocksItsAction) {
    const struct {
        std::vector<std::vector<engine::KeyCode>> frames;  // keys pressed, frame by frame
        double mpos;
        // clang-format off
    } cases[] = {
        {{{38}}, 1}, {{{87}}, 1}, {{{40}}, 1}, {{{83}}, 1},
        {{{38, 40}}, 0},  // up and down in one frame cancel out
        {{{87, 83}}, 0},
        {{{38, 87}}, 1},  // either or both count once
        {{{38}, {40}}, 0},
        {{{40}, {40}}, 0},
        {{{13}}, 0},  // Enter runs the menu script, which moves nothing
    };
    // clang-format on
    for (const auto& c : cases) {
        TestWorld t(realGame());
        t.start();
        for (const auto& keys : c.frames) {
            for (engine::KeyCode k : keys) t.press(k);
            t.frames(1);
            for (engine::KeyCode k : keys) t.release(k);
            t.frames(1);
        }
        if (t.roomName() != "rmmenu") continue;  // Enter went to the ad test panel (menu112)
        engine::Instance& singleplayer = *t.world.first(t.kind("menu12"));
        EXPECT_EQ(fieldOf(singleplayer, "mpos"), c.mpos);
        t.press(32);
        t.frames(1);
        EXPECT_EQ(t.roomName(), c.mpos == 0 ? "lvlselect" : "rmmenu");
    }
}

// A navigating button that counts the runs of its menu script.
class ScriptCounter final : public game::Button {
public:
    ScriptCounter() : Button({.label = "Probe", .navigates = true}) {}
    inline static int runs = 0;

protected:
    void act(game::Via) override {}
    void menuScript() override { ++runs; }
};

const engine::GameDefinition& gameWithCounter() {
    static const engine::GameDefinition game = [] {
        engine::GameDefinition g = realGame();
        g.kinds.add<ScriptCounter>("scriptcounter");
        return g;
    }();
    return game;
}

TEST(Navigation, EnterPressedOrShiftOrSpaceReleasedRunsTheMenuScriptOncePerFrame) {
    const struct {
        std::vector<engine::KeyCode> down, up;  // keys going down, then up, in one frame
        int runs;
        // clang-format off
    } cases[] = {
        {{13}, {}, 1}, {{}, {16}, 1}, {{}, {32}, 1},
        {{16}, {}, 0}, {{32}, {}, 0}, {{}, {13}, 0},
        {{13}, {16, 32}, 1},
        {{38}, {40}, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        TestWorld t(gameWithCounter());
        screens_test::startEmpty(t);
        for (engine::KeyCode k : c.up) t.press(k);
        t.frames(1);
        t.create("scriptcounter", 0, 0);
        ScriptCounter::runs = 0;
        for (engine::KeyCode k : c.down) t.press(k);
        for (engine::KeyCode k : c.up) t.release(k);
        t.frames(1);
        EXPECT_EQ(ScriptCounter::runs, c.runs) << c.down.size() << " down, " << c.up.size() << " up";
    }
}

TEST(Navigation, EnterOnTheMainMenuGoesToTheAdTestPanel) {
    TestWorld t(realGame());
    t.start();
    t.press(13);
    t.frames(1);
    EXPECT_EQ(t.roomName(), "room181");
}

TEST(Navigation, ButtonsWithoutLabelsIgnoreUpAndDownAndStillAct) {
    const struct {
        const char* room;
        const char* button;
        engine::KeyCode key;
        const char* to;
        // clang-format off
    } cases[] = {
        {"lvlselect", "menu121", 32, "rmfirst"},
        // Enter held leads to room183, and its release there to slot 3 of the extra set.
        {"lvlselect", "menu1211111111111111111111111111", 13, "room2491111111111111111111111111"},
        {"rmfirst", "menu1111151", 8, "room247"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TestWorld t(realGame());
        t.start();
        enterWith(t, c.room);
        for (engine::KeyCode k : {38, 87, 40, 83}) {
            t.press(k);
            t.frames(1);
            t.release(k);
            t.frames(1);
        }
        EXPECT_EQ(fieldOf(*t.world.first(t.kind(c.button)), "mpos"), 0);
        EXPECT_EQ(t.roomName(), c.room);
        t.press(c.key);
        t.frames(1);
        t.release(c.key);
        t.frames(1);
        EXPECT_EQ(t.roomName(), c.to);
    }
}

TEST(Navigation, MenuOfTheGameOverScreenWaitsForASecondDownPress) {
    TestWorld t(realGame());
    screens_test::startEmpty(t);
    t.create("menu11111", 0, 0);
    for (int downs = 1; downs <= 2; ++downs) {
        t.press(40);
        t.frames(1);
        t.release(40);
        t.frames(1);
        t.press(8);
        t.frames(1);
        t.release(8);
        t.frames(1);
        EXPECT_EQ(t.roomName(), downs == 1 ? "rmloading" : "lvlselect") << downs << " presses of Down";
    }
}

}  // namespace
