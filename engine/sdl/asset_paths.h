// Where an asset's file lives: relative names are inside the asset folder, absolute ones (system
// fonts) stand as they are.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/assets.h"

namespace engine::sdl {

inline std::filesystem::path assetPath(const Assets& assets, const std::string& file) {
    const std::filesystem::path p(file);
    return p.is_absolute() ? p : assets.folder / p;
}

}  // namespace engine::sdl
