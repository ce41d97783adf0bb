// Which mixing voice a new sound takes. A free voice first; when every voice is busy, the
// lowest-priority voice below the new sound's own, else the oldest non-looping voice of equal
// priority, else the sound is dropped. A looping track is never taken by an effect, so automatic
// fire cannot silence the music.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/types.h"

namespace engine::sdl {

class VoicePool {
public:
    struct Voice {
        bool busy = false;
        SoundId sound = -1;
        int priority = 0;
        bool loop = false;
        std::uint64_t started = 0;  // order of starting, for "oldest"
    };

    explicit VoicePool(int voices) : voices_(static_cast<std::size_t>(voices)) {}

    std::optional<int> choose(int priority, bool loop) const;
    void start(int voice, SoundId sound, int priority, bool loop);
    void free(int voice) { voices_.at(static_cast<std::size_t>(voice)).busy = false; }
    std::vector<int> playing(SoundId sound) const;  // busy voices of the sound
    int size() const { return static_cast<int>(voices_.size()); }
    const Voice& voice(int v) const { return voices_.at(static_cast<std::size_t>(v)); }

private:
    std::vector<Voice> voices_;
    std::uint64_t counter_ = 0;
};

}  // namespace engine::sdl
