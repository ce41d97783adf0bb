// Every button of the main menu, the pause menu, the game-over screens and the level-select
// screen, from one table: its touch key, when it acts (a fresh press, a key already held as it
// appears, a release), whether `mpos` guards it, and what its action does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens_support.h"

namespace {

using screens_test::startEmpty;
using testing_support::realGame;
using testing_support::TestWorld;

// pressAnyMpos: a press event that does not look at `mpos` (the level-3 button).
enum class Fires { press, pressAnyMpos, release, pressAndRelease, held };

// What one button is expected to do. An empty `life` or `points` means the global must keep its
// value, which is not the same as being set to 0. When `ends` is true the game stops, and the room
// named in the row is not checked.
struct Row {
    const char* kind;
    engine::KeyCode code;
    engine::Rect key;
    Fires fires;
    const char* room;  // "" no room change; "previous" the room before the current one
    std::optional<double> life = std::nullopt;
    std::optional<double> points = std::nullopt;
    bool ends = false;
};

// Several buttons share a key code, for example 8 for object27611, menu11111 and menu111115. The
// table can still be tested by code because each row gets a world holding only its own button.
const std::vector<Row> kRows = {
    // main menu and back button
    {"menu12", 32, {288, 224, 360, 96}, Fires::press, "lvlselect"},
    {"menu1111", 27, {288, 512, 360, 96}, Fires::release, "", {}, {}, true},
    {"menu112", 13, {800, 512, 160, 160}, Fires::pressAndRelease, "room181"},
    {"getback", 46, {928, 0, 97, 96}, Fires::release, "rmmenu"},
    // pause menu ("Resume" has tests of its own)
    {"deneme21", 17, {352, 400, 640, 150}, Fires::pressAndRelease, "lvlselect"},
    // game over
    {"object2761", 33, {512, 384, 256, 128}, Fires::pressAndRelease, "previous", 3, 0},
    {"object27611", 8, {512, 512, 256, 128}, Fires::pressAndRelease, "previous", 3, 0, true},
    {"menu1121", 33, {384, 544, 360, 96}, Fires::pressAndRelease, "rmmenu", {}, {}, true},
    {"menu11111", 8, {384, 384, 360, 96}, Fires::release, "lvlselect"},
    {"menu11211", 34, {0, 544, 1920, 96}, Fires::pressAndRelease, "rmthird", 100, 0, true},
    {"menu11212", 36, {0, 544, 1920, 96}, Fires::pressAndRelease, "rmfourth", 100, 0, true},
    {"menu11213", 113, {0, 544, 1920, 96}, Fires::pressAndRelease, "rmfifth", 100, 0, true},
    {"menu11214", 115, {0, 544, 1920, 96}, Fires::pressAndRelease, "rmsixth", 100, 0, true},
    {"menu111111", 45, {0, 384, 1920, 96}, Fires::pressAndRelease, "rmthird", 100, 0},
    {"menu111112", 35, {0, 384, 1920, 96}, Fires::pressAndRelease, "rmfourth", 100, 0},
    {"menu111113", 112, {0, 384, 1920, 96}, Fires::pressAndRelease, "rmfifth", 100, 0},
    {"menu111114", 114, {0, 384, 1920, 96}, Fires::pressAndRelease, "rmsixth", 100, 0},
    {"menu111115", 8, {0, 416, 1920, 128}, Fires::pressAndRelease, "rmsecond", 100, 0},
    // level select
    {"menu121", 32, {32, 640, 70, 70}, Fires::release, "rmfirst"},
    {"menu1211", 37, {64, 544, 70, 70}, Fires::held, "rmsecond"},
    {"menu12111", 49, {160, 608, 71, 71}, Fires::pressAnyMpos, "rmthird"},
    {"menu121111", 38, {160, 480, 70, 70}, Fires::held, "rmfourth"},
    {"menu1211111", 40, {96, 384, 70, 70}, Fires::held, "rmfifth"},
    {"menu12111111", 17, {224, 384, 70, 70}, Fires::held, "rmsixth"},
    {"menu121111111", 18, {256, 256, 70, 70}, Fires::held, "rmseventh"},
    {"menu1211111111", 16, {224, 128, 70, 70}, Fires::held, "rmeighth"},
    {"menu12111111111", 36, {352, 192, 70, 70}, Fires::held, "rmnineth"},
    {"menu121111111111", 33, {384, 32, 70, 70}, Fires::held, "rmtenth"},
    {"menu1211111111111", 34, {448, 160, 70, 70}, Fires::held, "rmeleventh"},
    {"menu12111111111111", 45, {384, 288, 70, 70}, Fires::held, "rmtwelfth"},
    {"menu121111111111111", 35, {480, 384, 70, 70}, Fires::held, "rmthirdteenth"},
    {"menu1211111111111111", 112, {320, 448, 70, 70}, Fires::held, "rmfourteenth"},
    {"menu12111111111111111", 113, {416, 544, 70, 70}, Fires::held, "rmfifteenth"},
    {"menu121111111111111111", 114, {352, 640, 70, 70}, Fires::held, "rmsixteenth"},
    {"menu1211111111111111111", 115, {544, 608, 70, 70}, Fires::held, "rmseventeenth"},
    {"menu12111111111111111111", 116, {608, 512, 70, 70}, Fires::held, "rmeighteenth"},
    {"menu121111111111111111111", 117, {608, 416, 70, 70}, Fires::held, "rmnineteenth"},
    {"menu1211111111111111111111", 118, {672, 352, 70, 70}, Fires::held, "rmtwentieth"},
    {"menu12111111111111111111111", 119, {704, 224, 70, 70}, Fires::held, "rmtwentyoneth"},
    {"menu121111111111111111111111", 120, {640, 128, 70, 70}, Fires::held, "rmtwentytwoth"},
    {"menu1211111111111111111111111", 121, {832, 64, 70, 70}, Fires::held, "rmtwentythreeth"},
    {"menu12111111111111111111111111", 122, {896, 224, 70, 70}, Fires::held, "rmtwentyfourth"},
    {"menu121111111111111111111111111", 123, {768, 320, 70, 70}, Fires::held, "rmtwentyfifth"},
    {"menu1211111111111111111111111111", 13, {32, 192, 128, 128}, Fires::held, "room183"},
};

// Both values differ from the ones the rows set (3 or 100 for life, 0 for points), so a reset that
// is missing and one that should not happen both show.
constexpr double kLifeBefore = 50;
constexpr double kPointsBefore = 999;

// A test world in a quiet room with only the row's button, its globals at known values.
struct Stage {
    // The row is kept by reference and must outlive the stage, as the entries of kRows do.
    explicit Stage(const Row& r, bool keyHeldFirst = false) : row(r) {
        startEmpty(t);
        startRoom = t.roomName();
        *t.global("life") = kLifeBefore;
        *t.global("points") = kPointsBefore;
        // The key goes down and a step passes before the button exists. The press event is then
        // over, and the button meets a key that is merely held.
        if (keyHeldFirst) {
            t.press(row.code);
            t.frames(1);
        }
        button = &t.create(row.kind, 0, 0);
    }

    // Either sign is enough, as some buttons end the game and others change the room. A button
    // that only altered life or points would not be noticed here.
    bool acted() const { return !t.world.running() || t.roomName() != startRoom; }

    // Call this only after the button has acted, with the step that carries out the action already
    // run.
    void expectTheAction() {
        EXPECT_EQ(!t.world.running(), row.ends);
        if (t.world.running()) {
            const std::string room = row.room;
            // "previous" means the room one index lower than the starting one, so the quiet room
            // must not be the first in the list.
            const std::string expected =
                room == "previous" ? t.world.rooms().get(t.kindRoom(startRoom) - 1).name : room;
            EXPECT_EQ(t.roomName(), expected);
        }
        EXPECT_EQ(*t.global("life"), row.life.value_or(kLifeBefore));
        EXPECT_EQ(*t.global("points"), row.points.value_or(kPointsBefore));
    }

    const Row& row;
    TestWorld t{realGame()};
    std::string startRoom;
    engine::Instance* button = nullptr;
};

// Held buttons count as press buttons here, since a fresh press also leaves the key down. Only
// buttons that wait for the release get one, so for the others the result is checked before a
// second event could act.
TEST(ScreenButtons, AFreshPressActsOnPressButtonsAndTheReleaseOnTheOthers) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.kind);
        Stage s(row);
        s.t.press(row.code);
        s.t.frames(1);
        const bool onPress = row.fires != Fires::release;
        EXPECT_EQ(s.acted(), onPress);
        if (!onPress) {
            s.t.release(row.code);
            s.t.frames(1);
        }
        s.expectTheAction();
    }
}

// The key is held before the button appears, so no press event reaches it. Held buttons act in the
// first step, those with a release act when the key is lifted, and the press-only ones, menu12 and
// menu12111, do nothing at all.
TEST(ScreenButtons, AKeyAlreadyHeldActsOnHeldButtonsAtOnceAndOnReleaseButtonsWhenLifted) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.kind);
        Stage s(row, true);
        s.t.frames(1);
        EXPECT_EQ(s.acted(), row.fires == Fires::held);
        // A held button has already acted by now, so lifting the key would prove nothing more.
        if (row.fires == Fires::held) continue;
        s.t.release(row.code);
        s.t.frames(1);
        const bool onRelease = row.fires == Fires::release || row.fires == Fires::pressAndRelease;
        EXPECT_EQ(s.acted(), onRelease);
        if (onRelease) s.expectTheAction();
    }
}

// With `mpos` at 1 both a press and a release are sent, so every way of firing gets its chance.
// Rows marked pressAndRelease still act because their press is seen from the step, and
// pressAnyMpos because it does not ask. Press, release and held rows must stay quiet.
TEST(ScreenButtons, MposAboveZeroStopsEveryKeyEventButNotThePressSeenFromTheStep) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.kind);
        Stage s(row);
        // The assertion makes sure that the field was really set; otherwise a button without the
        // guard value would be tested as if it had one.
        ASSERT_TRUE(engine::World::setField(*s.button, "mpos", 1.0));
        s.t.press(row.code);
        s.t.frames(1);
        s.t.release(row.code);
        s.t.frames(1);
        EXPECT_EQ(s.acted(), row.fires == Fires::pressAndRelease || row.fires == Fires::pressAnyMpos);
    }
}

// The tap at (-50, -50) lies outside every rectangle in the table, as none starts below 0. It
// makes the button register its key without pressing it, so the button must not act.
TEST(ScreenButtons, ATapRegistersTheTouchKeyOfEveryActiveButtonOnce) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.kind);
        Stage s(row);
        // The count is compared with the one before the taps: three taps may add one entry, not
        // three.
        const std::size_t before = s.t.world.touchKeys().size();
        for (int i = 0; i < 3; ++i) screens_test::tapAt(s.t, -50, -50);
        ASSERT_EQ(s.t.world.touchKeys().size(), before + 1);
        const auto& added = s.t.world.touchKeys().entries().back();
        EXPECT_EQ(added.rect, row.key);
        EXPECT_EQ(added.code, row.code);
        EXPECT_FALSE(s.acted());
    }
}

// The expected total is 0 and not merely unchanged, so the quiet room itself must bring no touch
// keys. Both a press and a release follow, which covers every way of firing in the table.
TEST(ScreenButtons, ADeactivatedButtonRegistersNothingAndDoesNotAct) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.kind);
        Stage s(row);
        s.t.world.deactivate(*s.button);
        screens_test::tapAt(s.t, -50, -50);
        EXPECT_EQ(s.t.world.touchKeys().size(), 0U);
        s.t.press(row.code);
        s.t.frames(1);
        s.t.release(row.code);
        s.t.frames(1);
        EXPECT_FALSE(s.acted());
    }
}

}  // namespace
