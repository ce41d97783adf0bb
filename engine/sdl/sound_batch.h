// One frame's sound calls, applied together at the end of the frame: a sound started and stopped
// within the same frame is never heard (the mute holder stops every sound at each of its steps,
// so a track started at room start must not blip through), while a stop followed by a play in one
// frame restarts the sound (the same theme in two rooms in a row starts again from its beginning).
#pragma once

#include <vector>

#include "engine/core/types.h"

namespace engine::sdl {

class SoundBatch {
public:
    struct Play {
        SoundId sound = -1;
        int priority = 0;
        bool loop = false;
    };
    // What to do at the end of the frame, in this order: stop everything, stop these, start these.
    struct Result {
        bool stopAll = false;
        std::vector<SoundId> stops;
        std::vector<Play> plays;
    };

    void play(SoundId sound, int priority, bool loop) { plays_.push_back({sound, priority, loop}); }
    void stop(SoundId sound);
    void stopAll();
    // The frame's net effect; the batch starts empty again.
    Result take();

private:
    bool stopAll_ = false;
    std::vector<SoundId> stops_;
    std::vector<Play> plays_;
};

}  // namespace engine::sdl
