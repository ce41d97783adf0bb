// The desktop front end: runs a game in an SDL2 window with sound, mouse, touch and keyboard, and
// the simulated advertising service, at a fixed 60 steps a second.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/world.h"
#include "engine/sdl/draw_figures.h"

namespace engine::sdl {

struct DesktopOptions {
    bool fullscreen = false;
    bool mute = false;
    std::filesystem::path dataDir;  // empty: the per-user data folder ($XDG_DATA_HOME/<folderName>)
    std::optional<RoomId> firstRoom;
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> script;      // input and commands per frame, as headless
    std::optional<std::filesystem::path> screenshot;  // the canvas as PNG after the last frame
    std::optional<std::uint64_t> frames;              // end after this many game frames
    std::ostream* report = nullptr;                   // the script's reports and a final one, as headless
    std::uint64_t mapKey = 0;                         // key of the protected map files
    std::string title = "Starlane";                   // the window's title
    std::string folderName = "starlane";              // the per-user data folder's name
    DrawFigures* figures = nullptr;                   // given: filled in for benchmarks
};

// Returns the process exit status: 0 when the game ended (or the --frames ran), 1 when it could not
// start (a missing or broken asset file, no window), 2 for a bad script, with the reason on
// standard error. A script plays its commands and input over the window's own; after its last
// frame the game goes on under the player's hands unless --frames ends the run.
int runDesktop(const GameDefinition& game, const DesktopOptions& options);

}  // namespace engine::sdl
