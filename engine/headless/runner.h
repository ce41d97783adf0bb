// The headless runner: the game with no window and no sound device, as fast as it can go, driven
// by a script and writing JSON Lines reports. Same frame loop as the window, minus the back ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "engine/core/world.h"

namespace engine::headless {

struct HeadlessOptions {
    std::uint64_t seed = 0;
    std::filesystem::path dataDir;
    std::optional<RoomId> firstRoom;
    std::optional<std::uint64_t> frames;  // default: the script's last frame, or 60
    std::optional<std::filesystem::path> script;
    std::ostream* report = nullptr;  // no reports when null
};

// Runs the game and returns the exit status: 0 when the run completed, 2 for a bad script, 1 when
// the game fails during the run (the message names the frame).
int runHeadless(const GameDefinition& game, const HeadlessOptions& options, std::ostream& errors);

}  // namespace engine::headless
