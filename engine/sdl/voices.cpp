/*
 * Picks a voice for a new sound and records what each voice plays. choose() changes nothing, so
 * its result must go to start(), whose counter gives the ages that later choices compare.
 */
#include "engine/sdl/voices.h"

namespace engine::sdl {

std::optional<int> VoicePool::choose(int priority, bool loop) const {
    std::optional<int> lower;
    std::optional<int> equal;
    for (int i = 0; i < size(); ++i) {
        const Voice& v = voice(i);
        if (!v.busy) return i;
        if (v.loop && !loop) continue;
        // For priority 5 against busy voices of priority 3, 2 and 2 started 7th, 9th and 4th, the
        // third is taken: lowest priority first, then oldest.
        if (v.priority < priority) {
            const bool better = !lower || v.priority < voice(*lower).priority ||
                                (v.priority == voice(*lower).priority && v.started < voice(*lower).started);
            if (better) lower = i;
        } else if (v.priority == priority && !v.loop) {
            if (!equal || v.started < voice(*equal).started) equal = i;
        }
    }
    return lower ? lower : equal;
}

void VoicePool::start(int voice, SoundId sound, int priority, bool loop) {
    voices_.at(static_cast<std::size_t>(voice)) = Voice{true, sound, priority, loop, ++counter_};
}

std::vector<int> VoicePool::playing(SoundId sound) const {
    std::vector<int> out;
    for (int i = 0; i < size(); ++i)
        if (voice(i).busy && voice(i).sound == sound) out.push_back(i);
    return out;
}

}  // namespace engine::sdl
