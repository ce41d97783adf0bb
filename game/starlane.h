// Builds the whole game definition: assets, kinds with their behaviours, timelines and rooms.
#pragma once

#include <filesystem>

#include "engine/core/world.h"

namespace game {

struct Paths {
    std::filesystem::path assets;  // folder holding manifest/ and the picture, font and sound files
    std::filesystem::path game;    // folder holding the subsystems' kinds.txt and rooms/
};

// Paths of the source tree this binary was built from.
Paths defaultPaths();

// Throws std::runtime_error with a clear message when a data file is missing or wrong.
engine::GameDefinition makeDefinition(const Paths& paths, bool checkAssetFiles);

}  // namespace game
