// Sound output. Priority decides which sound gives way when every voice is busy: a new sound takes
// the lowest-priority voice below its own, else a non-looping voice of equal priority, else it is
// dropped; a looping track is never taken by an effect.
#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(SoundId sound, int priority, bool loop) = 0;
    virtual void stop(SoundId sound) = 0;
    virtual void stopAll() = 0;
};

// Keeps a log of every call; what headless runs and tests use.
class RecordingAudio final : public Audio {
public:
    struct Call {
        enum class Type { Play, Stop, StopAll };
        Type type = Type::Play;
        SoundId sound = -1;
        int priority = 0;
        bool loop = false;
    };
    void play(SoundId sound, int priority, bool loop) override { calls.push_back({Call::Type::Play, sound, priority, loop}); }
    void stop(SoundId sound) override { calls.push_back({Call::Type::Stop, sound, 0, false}); }
    void stopAll() override { calls.push_back({Call::Type::StopAll, -1, 0, false}); }
    std::vector<Call> calls;
};

}  // namespace engine
