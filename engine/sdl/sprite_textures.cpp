/*
 * Turns decoded pictures into textures, with each entry going from surface to texture once. The
 * constructor checks a picture's size and queues its index. After that texture() converts on
 * demand and uploadWaiting() works from the back of the queue, both through upload(). An index
 * stays queued after texture() has served it, so an empty picture marks work already done.
 */
#include "engine/sdl/sprite_textures.h"

#include <cmath>
#include <stdexcept>

#include "engine/sdl/asset_paths.h"

namespace engine::sdl {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const Assets& assets)
    : SpriteTextures(renderer, assets, SpritePictures(assets)) {}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const Assets& assets, SpritePictures&& decoded)
    : renderer_(renderer), textures_(assets.sprites().size()) {
    auto pictures = decoded.take();
    for (std::size_t s = 0; s < pictures.size(); ++s) {
        const SpriteInfo& sprite = assets.sprites()[s];
        if (sprite.file.empty()) continue;
        const auto path = assetPath(assets, sprite.file);
        SurfaceHandle& picture = pictures[s].surface;
        if (!picture)
            throw std::runtime_error(path.string() + ": cannot be read as a picture for sprite '" + sprite.name +
                                     "': " + pictures[s].error);
        // The width is rounded before it is multiplied: a sprite 31.6 wide with 4 frames needs 32
        // * 4 = 128 pixels, not 126.
        const long wantW = std::lround(sprite.width) * sprite.frames;
        const long wantH = std::lround(sprite.height);
        if (picture->w != wantW || picture->h != wantH)
            throw std::runtime_error(path.string() + ": sprite '" + sprite.name + "' is " + std::to_string(picture->w) +
                                     " x " + std::to_string(picture->h) + " but its manifest line asks for " +
                                     std::to_string(wantW) + " x " + std::to_string(wantH) +
                                     " (run python3 tools/make_assets.py after changing a sprite's size)");
        textures_[s].path = path.string();
        textures_[s].picture = std::move(picture);
        waiting_.push_back(s);
    }
}

SDL_Texture* SpriteTextures::texture(SpriteId sprite) const {
    if (sprite < 0 || static_cast<std::size_t>(sprite) >= textures_.size()) return nullptr;
    Entry& e = textures_[static_cast<std::size_t>(sprite)];
    if (!e.texture && e.picture) upload(e);
    return e.texture.get();
}

void SpriteTextures::uploadWaiting(std::size_t most) const {
    // Only a real upload lowers `most`: with most = 2 and the last queued sprite already drawn,
    // three indices leave the queue.
    for (; most > 0 && !waiting_.empty(); waiting_.pop_back()) {
        Entry& e = textures_[waiting_.back()];
        if (e.picture) {
            upload(e);
            --most;
        }
    }
}

void SpriteTextures::upload(Entry& e) const {
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, e.picture.get()));
    // Thrown before the picture is released, so the entry is unchanged and a later call can try
    // again.
    if (!texture) throw std::runtime_error(e.path + ": cannot make a texture: " + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    e.texture = std::move(texture);
    e.picture.reset();
}

}  // namespace engine::sdl
