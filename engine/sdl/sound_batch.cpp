/*
 * Folds each call into the frame's net effect as it arrives: a stop cancels plays queued before
 * it, not those after.
 */
#include "engine/sdl/sound_batch.h"

#include <algorithm>

namespace engine::sdl {

void SoundBatch::stop(SoundId sound) {
    std::erase_if(plays_, [sound](const Play& p) { return p.sound == sound; });
    if (!stopAll_ && std::find(stops_.begin(), stops_.end(), sound) == stops_.end()) stops_.push_back(sound);
}

void SoundBatch::stopAll() {
    plays_.clear();
    stops_.clear();
    stopAll_ = true;
}

SoundBatch::Result SoundBatch::take() {
    Result out{stopAll_, std::move(stops_), std::move(plays_)};
    stopAll_ = false;
    // A moved-from vector's contents are unspecified, hence the clearing.
    stops_.clear();
    plays_.clear();
    return out;
}

}  // namespace engine::sdl
