#include "engine/sdl/sprite_pictures.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/asset_paths.h"

namespace engine::sdl {

namespace {
constexpr unsigned kMostWorkers = 8;
}

SpritePictures::SpritePictures(const Assets& assets) : pictures_(assets.sprites().size()) {
    // SDL works out the processor's features on first use, and not safely from two threads at
    // once: a worker that loses the race sees none, and SDL then has no audio conversions. Asked
    // here first, they are settled before any worker starts.
    SDL_GetCPUCount();
    SDL_HasSSE2();
    std::vector<std::string> paths;
    for (const SpriteInfo& sprite : assets.sprites())
        paths.push_back(sprite.file.empty() ? std::string() : assetPath(assets, sprite.file).string());
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    auto shared = std::make_shared<std::vector<std::string>>(std::move(paths));
    for (unsigned w = 0; w < workers; ++w)
        workers_.emplace_back([this, next, shared] {
            for (std::size_t i = (*next)++; i < shared->size(); i = (*next)++) {
                const std::string& path = (*shared)[i];
                if (path.empty()) continue;
                Picture& p = pictures_[i];
                p.surface.reset(IMG_Load(path.c_str()));
                if (!p.surface) p.error = IMG_GetError();  // SDL keeps errors per thread
            }
        });
}

SpritePictures::~SpritePictures() { wait(); }

void SpritePictures::wait() {
    for (auto& w : workers_)
        if (w.joinable()) w.join();
}

std::vector<SpritePictures::Picture> SpritePictures::take() {
    wait();
    return std::move(pictures_);
}

}  // namespace engine::sdl
