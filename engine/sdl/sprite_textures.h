// Every sprite's picture as a texture. Each file is decoded and checked at start-up: a file that is
// missing, cannot be decoded, or whose size does not match its manifest line (frames side by side,
// each of the declared size) stops the start with a message naming the file. The textures are
// made when first drawn or a few a refresh after start-up, so the start does not wait for them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sprite_pictures.h"

namespace engine::sdl {

class SpriteTextures {
public:
    // Throws std::runtime_error naming the first bad file.
    SpriteTextures(SDL_Renderer* renderer, const Assets& assets);
    // The same from pictures decoded beforehand.
    SpriteTextures(SDL_Renderer* renderer, const Assets& assets, SpritePictures&& decoded);

    // Null for a sprite that draws nothing. A picture becomes a texture the first time it is asked
    // for, or earlier through uploadWaiting.
    SDL_Texture* texture(SpriteId sprite) const;
    // Makes textures of up to `most` pictures not yet asked for, so that later first draws do not
    // pay for it.
    void uploadWaiting(std::size_t most) const;

private:
    struct Entry {
        SurfaceHandle picture;  // until it is a texture
        TextureHandle texture;
        std::string path;
    };
    void upload(Entry& e) const;

    // Textures are made on demand, as a cache behind the const interface the drawing uses.
    SDL_Renderer* renderer_;
    mutable std::vector<Entry> textures_;
    mutable std::vector<std::size_t> waiting_;  // sprites with a picture, the last made first
};

}  // namespace engine::sdl
