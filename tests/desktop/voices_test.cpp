/*
 * Checks which voice a new sound may take when the pool is full, and how one frame's sound calls
 * are reduced to their net effect. VoicePool splits the work: choose only picks a voice, and start
 * records what plays there, so a caller needs both in that order. SoundBatch gathers play and stop
 * calls until take hands them over and empties it.
 */
#include "engine/sdl/voices.h"

#include <gtest/gtest.h>

#include "engine/sdl/sound_batch.h"

namespace {

using engine::sdl::SoundBatch;
using engine::sdl::VoicePool;

// Three voices busy with (priority, loop) in starting order; which voice does a new sound take?
struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> busy;
    int priority;
    bool loop;
    // Index of the voice to reuse, or empty when the new sound is to be dropped.
    std::optional<int> taken;
};

TEST(VoicePoolTest, ChoosesTheVoiceThatGivesWayByPriority) {
    const std::vector<Case> cases = {
        {"a free voice first", {{10, true}, {0, false}}, 0, false, 2},
        {"the lowest priority below the new one", {{5, false}, {0, false}, {3, false}}, 10, false, 1},
        {"the oldest of equal lowest priority", {{10, true}, {0, false}, {0, false}}, 10, false, 1},
        {"an equal-priority effect, the oldest", {{0, false}, {0, false}, {0, false}}, 0, false, 0},
        {"an effect never takes the music", {{10, true}, {10, true}, {10, true}}, 10, false, std::nullopt},
        {"a higher effect still spares the music", {{0, true}, {10, false}, {10, false}}, 20, false, 1},
        {"a track may take a lower effect", {{10, true}, {0, false}, {10, true}}, 10, true, 1},
        {"a track never takes an equal track", {{10, true}, {10, true}, {10, true}}, 10, true, std::nullopt},
        {"nothing lower: dropped", {{10, false}, {10, true}, {10, false}}, 0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        VoicePool pool(3);
        // Voices are started in index order, so a lower index means an older sound. With {0, 0, 0}
        // and a new effect of 0, voice 0 gives way.
        for (std::size_t i = 0; i < c.busy.size(); ++i)
            pool.start(static_cast<int>(i), 1, c.busy[i].first, c.busy[i].second);
        EXPECT_EQ(pool.choose(c.priority, c.loop), c.taken) << c.what;
    }
}

TEST(VoicePoolTest, SixteenShotsAFrameLeaveTheTrackPlaying) {
    VoicePool pool(16);
    pool.start(0, 7, 10, true);
    // The first 15 shots fill voices 1 to 15; the other 185 must each replace an earlier shot. The
    // looping track in voice 0 may not be picked.
    for (int shot = 0; shot < 200; ++shot) {
        auto v = pool.choose(0, false);
        ASSERT_TRUE(v);
        ASSERT_NE(*v, 0);
        pool.start(*v, 1, 0, false);
    }
    EXPECT_EQ(pool.playing(7), std::vector<int>{0});
}

TEST(SoundBatchTest, AFrameSCallsComeOutAsTheirNetEffect) {
    SoundBatch batch;
    batch.play(1, 10, true);
    batch.stopAll();  // the mute holder's step after the room start's track
    batch.play(2, 0, false);
    auto frame = batch.take();
    // stopAll cancels the plays queued before it, so sound 1 is gone, while sound 2, asked for
    // afterwards, survives.
    EXPECT_TRUE(frame.stopAll);
    ASSERT_EQ(frame.plays.size(), 1u);
    EXPECT_EQ(frame.plays[0].sound, 2);

    batch.stop(3);  // room end of one room, room start of the next with the same theme
    batch.play(3, 10, true);
    batch.play(4, 0, false);
    batch.stop(4);
    frame = batch.take();
    EXPECT_FALSE(frame.stopAll);
    // Sound 4 loses its queued play but its stop stays, since it may still be sounding from an
    // earlier frame. Sound 3 is in both lists, so stops must be applied before plays for it to
    // restart.
    EXPECT_EQ(frame.stops, (std::vector<int>{3, 4}));
    ASSERT_EQ(frame.plays.size(), 1u);
    EXPECT_EQ(frame.plays[0].sound, 3);
    EXPECT_TRUE(frame.plays[0].loop);

    frame = batch.take();
    EXPECT_FALSE(frame.stopAll);
    EXPECT_TRUE(frame.stops.empty());
    EXPECT_TRUE(frame.plays.empty());
}

}  // namespace
