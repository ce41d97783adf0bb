// Theme music and the mute toggle: each context's track from its room's start to its end, and
// the mute holders that silence everything, across rooms and the pause, until unmuted.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads_support.h"

namespace engine::headless {
// Stands in the namespace of Call so that argument-dependent lookup finds it when vectors of calls
// are compared inside the test library.
inline bool operator==(const RecordingAudio::Call& a, const RecordingAudio::Call& b) {
    return a.type == b.type && a.sound == b.sound && a.priority == b.priority && a.loop == b.loop;
}
// GoogleTest finds this by the same lookup and prints a failed call readably; the sound appears as
// its id, not its name.
inline void PrintTo(const RecordingAudio::Call& c, std::ostream* out) {
    *out << "{type " << static_cast<int>(c.type) << ", sound " << c.sound << ", priority " << c.priority
         << (c.loop ? ", looping}" : "}");
}
}  // namespace engine::headless

namespace {

using Call = engine::headless::RecordingAudio::Call;
using testing_support::realGame;
using testing_support::TestWorld;

constexpr engine::KeyCode kF1 = 112, kF2 = 113, kShift = 16, kAlt = 18;

// Audio calls pile up in the recording until take() empties it, so a test takes once to drop what
// came before and again to read what its own step caused.
struct Music : ::testing::Test {
    TestWorld t{realGame()};

    engine::SoundId sound(const char* name) const { return realGame().assets.sound(name); }
    // The audio calls since the last take.
    std::vector<Call> take() { return std::exchange(t.audio.calls, {}); }
    // The frame after the request lets the room change run, so its stop and play calls are
    // recorded when this returns.
    void enter(const char* room) {
        t.world.gotoRoom(room);
        t.frames(1);
    }
    // Press and release get a frame each, so the game steps once with the key down and once with
    // it up.
    void key(engine::KeyCode code) {
        t.press(code);
        t.frames(1);
        t.release(code);
        t.frames(1);
    }
    // Being muted is held in the game as an instance of unmute1; the button on screen is the
    // separate kind unmute.
    std::size_t holders() { return t.world.instancesOf(t.kind("unmute1")).size(); }
    bool shown(const char* kind) { return t.world.exists(t.kind(kind)); }
    static bool stopsAll(const std::vector<Call>& calls) {
        return std::ranges::any_of(calls, [](const Call& c) { return c.type == Call::Type::StopAll; });
    }
};

// The rooms are walked as a chain: before names the track left playing, so entering a room must
// give exactly a stop of that track and then a looping play of the new one. From lvlselect to
// rmfirst the track is the same and is still stopped and played again.
TEST_F(Music, EachContextPlaysItsTrackLoopingFromRoomStartToRoomEnd) {
    struct Case {
        const char* room;
        const char* track;
    };
    const Case cases[] = {
        {"lvlselect", "snd_lvlselect"}, {"rmfirst", "snd_lvlselect"}, {"rmfirstr1", "snd_game"},
        {"rmfifthr9", "snd_boss"},      {"rmextrar1", "snd_endless"}, {"room18", "snd_olum"},
        {"room181", "snd_menu"},
    };
    t.start();
    EXPECT_EQ(take(), (std::vector<Call>{{Call::Type::Play, sound("snd_menu"), 10, true}}));
    const char* before = "snd_menu";
    for (const Case& c : cases) {
        enter(c.room);
        const std::vector<Call> expected{{Call::Type::Stop, sound(before), 0, false},
                                         {Call::Type::Play, sound(c.track), 10, true}};
        EXPECT_EQ(take(), expected) << c.room;
        before = c.track;
    }
    enter("rmloading");
    EXPECT_EQ(take(), (std::vector<Call>{{Call::Type::Stop, sound(before), 0, false}})) << "no theme stands there";
}

// The order matters: a play ahead of the stop would leave the new room silent, as both calls name
// the same sound.
TEST_F(Music, TheSameThemeInTwoRoomsInARowStartsItsTrackAgain) {
    t.start("rmfirstr1");
    take();
    enter("rmfirstr2");
    const std::vector<Call> expected{{Call::Type::Stop, sound("snd_game"), 0, false},
                                     {Call::Type::Play, sound("snd_game"), 10, true}};
    EXPECT_EQ(take(), expected);
}

TEST_F(Music, MutingLastsAcrossRoomsAndThePauseUntilUnmuted) {
    t.start();
    t.frames(1);
    key(kF1);
    EXPECT_EQ(holders(), 1U);
    EXPECT_TRUE(shown("unmute"));
    EXPECT_FALSE(shown("mute"));

    take();
    enter("rmfirstr1");
    auto calls = take();
    // Just the last call is compared, which leaves open what the holder records ahead of the new
    // room's track.
    EXPECT_EQ(calls.back(), (Call{Call::Type::Play, sound("snd_game"), 10, true})) << "the room starts its track";
    t.frames(1);
    EXPECT_EQ(take(), (std::vector<Call>{{Call::Type::StopAll, -1, 0, false}}))
        << "and the carried holder stops it at its first step";

    // The calls made on the way into the pause are dropped here, so a stop found further down
    // comes from after this point.
    key(kShift);  // pause: the holder is frozen with the rest
    take();
    t.press(kAlt);  // "Resume"
    t.frames(2);
    t.release(kAlt);
    t.frames(1);
    EXPECT_TRUE(stopsAll(take())) << "still muted after the pause";

    enter("room18");
    t.frames(1);
    EXPECT_TRUE(shown("unmute")) << "the sync shows the unmute button on arrival";
    EXPECT_FALSE(shown("mute"));
    key(kF2);
    EXPECT_EQ(holders(), 0U) << "unmuting removes the holders";
    EXPECT_TRUE(shown("mute"));
    // Empties the recording after the unmute, so the three frames that follow must add nothing at
    // all, neither a stop nor a restarted track.
    take();
    t.frames(3);
    EXPECT_TRUE(take().empty()) << "the death track does not come back in this room";

    enter("rmfirstr2");
    key(kShift);
    t.press(kAlt);
    t.frames(2);
    t.release(kAlt);
    t.frames(1);
    // Covers the room change, the pause and the resume in one take: the first two calls belong to
    // the change, and none of the rest may stop all sounds. The stop of snd_olum comes although
    // the mute had already silenced it.
    calls = take();
    EXPECT_EQ(calls.front(), (Call{Call::Type::Stop, sound("snd_olum"), 0, false}));
    EXPECT_EQ(calls.at(1), (Call{Call::Type::Play, sound("snd_game"), 10, true}));
    EXPECT_FALSE(stopsAll(calls)) << "a pause and resume after unmuting keeps the sound on";
}

// The toggle's buttons declare no menu position, so nothing set from outside can hold them back.
TEST_F(Music, TheToggleHasNoMenuPositionToGuardIt) {
    t.start();
    t.frames(1);
    // setField answers false when the instance has no such field, which is how the missing
    // position shows.
    for (const char* kind : {"mute", "unmute"})
        EXPECT_FALSE(engine::World::setField(*t.world.instancesOf(t.kind(kind)).front(), "mpos", 1.0)) << kind;
    key(kF1);
    EXPECT_EQ(holders(), 1U);
    key(kF2);
    EXPECT_EQ(holders(), 0U);
}

TEST_F(Music, OneTouchOnTheToggleTogglesOnceAndRepeatedTogglesLeaveNoHolder) {
    t.start();
    auto tap = [&] {
        t.touch(60, 150);
        t.frames(1);
        t.lift();
        t.frames(1);
    };
    tap();  // registers the mute button's key only
    EXPECT_EQ(holders(), 0U);
    // Three rounds show that the state returns to its start: the holders go 1, 0, 1, 0, 1, 0, and
    // a holder left behind in one round would raise the count in the next.
    for (int round = 0; round < 3; ++round) {
        tap();
        EXPECT_EQ(holders(), 1U) << round;
        EXPECT_TRUE(shown("unmute"));
        tap();  // both keys are registered now: F1 and F2 are held together
        EXPECT_EQ(holders(), 0U) << round;
        EXPECT_TRUE(shown("mute"));
    }
}

}  // namespace
