// The sprites' picture files, decoded on worker threads from the moment this is made, so that the
// decoding runs while the window and its renderer are being set up.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/core/assets.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class SpritePictures {
public:
    // Needs SDL_image started (SdlSession). Starts decoding every sprite's file.
    explicit SpritePictures(const Assets& assets);
    ~SpritePictures();
    SpritePictures(const SpritePictures&) = delete;
    SpritePictures& operator=(const SpritePictures&) = delete;

    struct Picture {
        SurfaceHandle surface;  // null for a sprite with no file, or when it could not be decoded
        std::string error;      // why it could not be decoded
    };
    // Waits for the decoding, then hands over every sprite's picture, in sprite order.
    std::vector<Picture> take();

private:
    void wait();

    std::vector<Picture> pictures_;
    std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
