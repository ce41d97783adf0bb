// Back ends that keep a record of what the game asked of them, for tests to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/canvas.h"
#include "engine/core/platform.h"

namespace engine::headless {

// Keeps a log of every call.
class RecordingAudio final : public Audio {
public:
    struct Call {
        enum class Type { Play, Stop, StopAll };
        Type type = Type::Play;
        SoundId sound = -1;
        int priority = 0;
        bool loop = false;
    };
    void play(SoundId sound, int priority, bool loop) override {
        calls.push_back({Call::Type::Play, sound, priority, loop});
    }
    void stop(SoundId sound) override { calls.push_back({Call::Type::Stop, sound, 0, false}); }
    void stopAll() override { calls.push_back({Call::Type::StopAll, -1, 0, false}); }
    std::vector<Call> calls;
};

// A configurable platform that keeps the debug log; tests use it.
class RecordingPlatform final : public Platform {
public:
    bool isIos() const override { return ios; }
    double displayWidth() const override { return width; }
    double displayHeight() const override { return height; }
    void debugLog(std::string_view line) override { lines.emplace_back(line); }

    bool ios = false;
    double width = kCanvas.width;
    double height = kCanvas.height;
    std::vector<std::string> lines;
};

}  // namespace engine::headless
