// Builds the whole game definition: assets, kinds with their behaviours, timelines and rooms.
#pragma once

#include <filesystem>

#include "engine/core/world.h"

namespace game {

struct Paths {
    std::filesystem::path assets;  // folder holding manifest/ and the picture, font and sound files
    std::filesystem::path game;    // folder holding the subsystems' kinds.txt and rooms/
};

// The data folders under `root`: root/assets and root/game.
Paths dataUnder(const std::filesystem::path& root);

// Where the game's data is for the executable at `executable`, in this order: beside it (its folder
// holds assets/ and game/, as in the build tree and an unpacked copy), then share/starlane of the
// prefix it is installed in (bin/../share/starlane), then that of the prefix it was built for.
// Throws std::runtime_error naming every folder it looked in.
Paths findData(const std::filesystem::path& executable);

// Throws std::runtime_error with a clear message when a data file is missing or wrong.
engine::GameDefinition makeDefinition(const Paths& paths, bool checkAssetFiles);

}  // namespace game
