// Sound through SDL_mixer: 32 voices chosen by priority (voices.h), calls of one frame applied
// together at its end (sound_batch.h), looping tracks. Muted (--mute), or when no audio device
// can be opened, it plays nothing and only checks that every sound file can be read.
#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/audio.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sound_batch.h"
#include "engine/sdl/voices.h"

namespace engine::sdl {

class SdlAudio final : public Audio {
public:
    static constexpr int kVoices = 32;

    // Throws std::runtime_error naming a sound file that cannot be read.
    SdlAudio(const Assets& assets, bool mute);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(SoundId sound, int priority, bool loop) override { batch_.play(sound, priority, loop); }
    void stop(SoundId sound) override { batch_.stop(sound); }
    void stopAll() override { batch_.stopAll(); }

    // Applies the frame's calls; the frame loop calls it after every frame.
    void endFrame();

private:
    void start(const SoundBatch::Play& play);

    bool open_ = false;
    std::vector<ChunkHandle> chunks_;
    VoicePool voices_{kVoices};
    SoundBatch batch_;
};

}  // namespace engine::sdl
