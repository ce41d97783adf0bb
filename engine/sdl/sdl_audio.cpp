/*
 * Loads every sound up front, then once a frame turns the batched calls into SDL_mixer channel
 * operations. voices_ mirrors the mixer: voice v is channel v, and endFrame frees voices that have
 * finished before choosing new ones. play, stop and stopAll touch only the batch, so nothing is
 * heard until endFrame.
 */
#include "engine/sdl/sdl_audio.h"

#include <iostream>
#include <stdexcept>

#include "engine/sdl/asset_paths.h"

namespace engine::sdl {

namespace {
constexpr int kEffectVolume = MIX_MAX_VOLUME;
constexpr int kTrackVolume = MIX_MAX_VOLUME * 3 / 4;  // music sits under the effects
}  // namespace

SdlAudio::SdlAudio(const Assets& assets, bool mute) {
    if (!mute) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            std::cerr << "starlane: no sound (" << SDL_GetError() << ")\n";
        } else {
            open_ = true;
            Mix_AllocateChannels(kVoices);
        }
    }
    for (const SoundInfo& sound : assets.sounds()) {
        const auto path = assetPath(assets, sound.file);
        if (open_) {
            ChunkHandle chunk(Mix_LoadWAV(path.string().c_str()));
            if (!chunk)
                throw std::runtime_error(path.string() + ": cannot be read as sound '" + sound.name +
                                         "': " + Mix_GetError());
            // Pushed in the order of assets.sounds(), since start uses the SoundId as the index
            // into chunks_.
            chunks_.push_back(std::move(chunk));
        } else {
            SDL_AudioSpec format;
            Uint8* data = nullptr;
            Uint32 length = 0;
            if (!SDL_LoadWAV(path.string().c_str(), &format, &data, &length))
                throw std::runtime_error(path.string() + ": cannot be read as sound '" + sound.name +
                                         "': " + SDL_GetError());
            SDL_FreeWAV(data);
        }
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Chunks go while the mixer is still open; left to the member's own destructor, they would be
    // freed after Mix_CloseAudio.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::endFrame() {
    // Taken even when there is no sound, or the batch would grow with each frame.
    const SoundBatch::Result frame = batch_.take();
    if (!open_) return;
    for (int v = 0; v < voices_.size(); ++v)
        if (voices_.voice(v).busy && !Mix_Playing(v)) voices_.free(v);
    if (frame.stopAll) {
        Mix_HaltChannel(-1);
        for (int v = 0; v < voices_.size(); ++v) voices_.free(v);
    }
    for (SoundId sound : frame.stops)
        for (int v : voices_.playing(sound)) {
            Mix_HaltChannel(v);
            voices_.free(v);
        }
    for (const auto& play : frame.plays) start(play);
}

void SdlAudio::start(const SoundBatch::Play& play) {
    if (play.sound < 0 || static_cast<std::size_t>(play.sound) >= chunks_.size()) return;
    const auto voice = voices_.choose(play.priority, play.loop);
    // With no voice to be had, the sound is dropped, not queued for later.
    if (!voice) return;
    Mix_HaltChannel(*voice);
    Mix_Volume(*voice, play.loop ? kTrackVolume : kEffectVolume);
    // Recorded as busy only when the mixer accepts it; a loop count of -1 repeats without end, 0
    // plays once.
    if (Mix_PlayChannel(*voice, chunks_[static_cast<std::size_t>(play.sound)].get(), play.loop ? -1 : 0) == *voice)
        voices_.start(*voice, play.sound, play.priority, play.loop);
    else voices_.free(*voice);
}

}  // namespace engine::sdl
