/*
 * Settles which folder holds the saves and makes it, missing parents included, when it is not
 * there.
 */
#include "engine/sdl/data_folder.h"

#include <memory>
#include <stdexcept>

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace engine::sdl {

std::filesystem::path dataFolder(const std::filesystem::path& chosen, const std::string& name) {
    std::filesystem::path folder = chosen;
    if (folder.empty()) {
        // SDL allocates this string, so the pointer frees it with SDL_free on each way out.
        const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("", name.c_str()), &SDL_free);
        if (!pref) throw std::runtime_error(std::string("no per-user data folder: ") + SDL_GetError());
        folder = pref.get();
    }
    std::error_code ec;
    // An existing folder keeps the permissions it has; only one made here has them set.
    if (!std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) throw std::runtime_error(folder.string() + ": cannot make the data folder: " + ec.message());
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    return folder;
}

}  // namespace engine::sdl
