// A world with scripted back ends for tests: input is queued by the test, sounds and the debug log
// are recorded, files live in a fresh temporary folder removed at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/headless/recording.h"
#include "engine/headless/services.h"
#include "support/temp_folder.h"

namespace testing_support {

class TestWorld {
public:
    // The definition must outlive the test world. `folder` lets two runs share saved files.
    explicit TestWorld(const engine::GameDefinition& game, std::uint64_t seed = 1,
                       const std::filesystem::path* folder = nullptr)
        : files(folder ? *folder : temp.path(), disk, game.mapKey),
          world(game, engine::Services{audio, input, renderer, ads, platform, files}, seed) {}

    void start(std::string_view room = {}) {
        if (room.empty()) world.start();
        else world.start(kindRoom(room));
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.runFrame();
    }

    void press(engine::KeyCode c) { input.queue({engine::InputEvent::Type::KeyDown, c, 0, {}}); }
    void release(engine::KeyCode c) { input.queue({engine::InputEvent::Type::KeyUp, c, 0, {}}); }
    void touch(double x, double y, int finger = 0) {
        input.queue({engine::InputEvent::Type::TouchDown, 0, finger, {x, y}});
    }
    void move(double x, double y, int finger = 0) {
        input.queue({engine::InputEvent::Type::TouchMove, 0, finger, {x, y}});
    }
    void lift(int finger = 0) { input.queue({engine::InputEvent::Type::TouchUp, 0, finger, world.input().pointer()}); }

    engine::KindId kind(std::string_view name) const { return world.kinds().require(name); }
    engine::RoomId kindRoom(std::string_view name) const {
        const auto id = world.rooms().find(name);
        if (id < 0) throw std::invalid_argument("unknown room " + std::string(name));
        return id;
    }
    engine::Instance& create(std::string_view kindName, double x, double y) {
        return world.create(kind(kindName), x, y);
    }
    double* global(std::string_view name) { return world.globals().find(name); }
    std::string roomName() const { return world.room().name; }

    TempFolder temp;
    engine::headless::RecordingAudio audio;
    engine::headless::ScriptedInput input;
    engine::headless::NullRenderer renderer;
    engine::headless::ScriptedAdService ads;
    engine::headless::RecordingPlatform platform;
    engine::DiskFileSystem disk;
    engine::Files files;
    engine::World world;
};

}  // namespace testing_support
