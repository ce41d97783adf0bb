// Sound output. Priority decides which sound gives way when every voice is busy: a new sound takes
// the lowest-priority voice below its own, else a non-looping voice of equal priority, else it is
// dropped; a looping track is never taken by an effect.
#pragma once

#include "engine/core/types.h"

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(SoundId sound, int priority, bool loop) = 0;
    virtual void stop(SoundId sound) = 0;
    virtual void stopAll() = 0;
};

}  // namespace engine
