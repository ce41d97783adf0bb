// The folder that holds the game's saves: the given one, else SDL's per-user folder of that name
// ($XDG_DATA_HOME/NAME, or ~/.local/share/NAME). It is made, readable by its owner only,
// when it does not exist.
#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// Throws std::runtime_error when no folder can be had.
std::filesystem::path dataFolder(const std::filesystem::path& chosen, const std::string& name);

}  // namespace engine::sdl
