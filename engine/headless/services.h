// Back ends for runs without a window or a sound device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/canvas.h"
#include "engine/core/draw.h"
#include "engine/core/input.h"
#include "engine/core/storage.h"
#include "engine/core/world.h"
#include "engine/headless/scripted_ads.h"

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

// A platform that reports a display of the canvas size and keeps no log of its own (the world keeps one).
class QuietPlatform final : public Platform {
public:
    bool isIos() const override { return false; }
    double displayWidth() const override { return kCanvas.width; }
    double displayHeight() const override { return kCanvas.height; }
    void debugLog(std::string_view) override {}
};

// Every back end of a run without a window or a sound device, with the files in `dataDir`.
struct HeadlessBackEnds {
    HeadlessBackEnds(const std::filesystem::path& dataDir, std::uint64_t mapKey) : files(dataDir, disk, mapKey) {}
    Services services() { return {audio, input, renderer, ads, platform, files}; }

    NullAudio audio;
    ScriptedInput input;
    NullRenderer renderer;
    ScriptedAdService ads;
    QuietPlatform platform;
    DiskFileSystem disk;
    Files files;
};

}  // namespace engine::headless
