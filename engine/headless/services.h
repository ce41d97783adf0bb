// Back ends for runs without a window or a sound device.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ads.h"
#include "engine/core/audio.h"
#include "engine/core/draw.h"
#include "engine/core/input.h"

namespace engine::headless {

class NullRenderer final : public Renderer {
public:
    void present(const std::vector<DrawCommand>&) override {}
};

class NullAudio final : public Audio {
public:
    void play(SoundId, int, bool) override {}
    void stop(SoundId) override {}
    void stopAll() override {}
};

// Input queued by a script or a test, handed over at the next frame.
class ScriptedInput final : public InputSource {
public:
    void queue(const InputEvent& e) { pending_.push_back(e); }
    void queue(const std::vector<InputEvent>& events) { pending_.insert(pending_.end(), events.begin(), events.end()); }
    std::vector<InputEvent> poll() override { return std::exchange(pending_, {}); }

private:
    std::vector<InputEvent> pending_;
};

// A platform that reports a 1024 x 768 display and keeps no log of its own (the world keeps one).
class QuietPlatform final : public Platform {
public:
    bool isIos() const override { return false; }
    double displayWidth() const override { return 1024; }
    double displayHeight() const override { return 768; }
    void debugLog(std::string_view) override {}
};

}  // namespace engine::headless
