// Every sprite's picture as a texture. Each file is loaded and checked at start-up: a file that is
// missing, cannot be decoded, or whose size does not match its manifest line (frames side by side,
// each of the declared size) stops the start with a message naming the file.
#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class SpriteTextures {
public:
    // Throws std::runtime_error naming the first bad file.
    SpriteTextures(SDL_Renderer* renderer, const Assets& assets);

    // Null for a sprite that draws nothing.
    SDL_Texture* texture(SpriteId sprite) const;

private:
    std::vector<TextureHandle> textures_;
};

}  // namespace engine::sdl
