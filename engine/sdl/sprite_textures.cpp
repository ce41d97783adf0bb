#include "engine/sdl/sprite_textures.h"

#include <cmath>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/sdl/asset_paths.h"

namespace engine::sdl {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const Assets& assets) {
    for (const SpriteInfo& sprite : assets.sprites()) {
        if (sprite.file.empty()) {
            textures_.emplace_back();
            continue;
        }
        const auto path = assetPath(assets, sprite.file);
        SurfaceHandle picture(IMG_Load(path.string().c_str()));
        if (!picture)
            throw std::runtime_error(path.string() + ": cannot be read as a picture for sprite '" + sprite.name +
                                     "': " + IMG_GetError());
        const long wantW = std::lround(sprite.width) * sprite.frames;
        const long wantH = std::lround(sprite.height);
        if (picture->w != wantW || picture->h != wantH)
            throw std::runtime_error(path.string() + ": sprite '" + sprite.name + "' is " + std::to_string(picture->w) +
                                     " x " + std::to_string(picture->h) + " but its manifest line asks for " +
                                     std::to_string(wantW) + " x " + std::to_string(wantH) +
                                     " (run python3 tools/make_assets.py after changing a sprite's size)");
        TextureHandle texture(SDL_CreateTextureFromSurface(renderer, picture.get()));
        if (!texture) throw std::runtime_error(path.string() + ": cannot make a texture: " + SDL_GetError());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        textures_.push_back(std::move(texture));
    }
}

SDL_Texture* SpriteTextures::texture(SpriteId sprite) const {
    if (sprite < 0 || static_cast<std::size_t>(sprite) >= textures_.size()) return nullptr;
    return textures_[static_cast<std::size_t>(sprite)].get();
}

}  // namespace engine::sdl
