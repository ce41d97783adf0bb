#include "engine/sdl/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/sdl/asset_paths.h"
#include "engine/sdl/atlas_layout.h"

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
    share(renderer);
}

namespace {

constexpr int kMostSharedSide = 2048;

// Copies a picture into the shared one at `x`, `y`, with its edge pixels repeated one pixel out.
void copyWithBorder(const SDL_Surface& from, SDL_Surface& to, int x, int y) {
    const auto row = [](const SDL_Surface& s, int r) {
        return static_cast<Uint32*>(s.pixels) + static_cast<std::ptrdiff_t>(r) * (s.pitch / 4);
    };
    for (int r = -1; r <= from.h; ++r) {
        const Uint32* source = row(from, std::clamp(r, 0, from.h - 1));
        Uint32* target = row(to, y + r) + x;
        std::memcpy(target, source, static_cast<std::size_t>(from.w) * 4);
        target[-1] = source[0];
        target[from.w] = source[from.w - 1];
    }
}

}  // namespace

void SpriteTextures::share(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int width = info.max_texture_width > 0 ? std::min(info.max_texture_width, kMostSharedSide) : kMostSharedSide;
    const int height = info.max_texture_height > 0 ? std::min(info.max_texture_height, kMostSharedSide) : kMostSharedSide;
    // Pictures decoded with an alpha channel in this byte order go in as they are.
    std::vector<PictureSize> sizes(textures_.size());
    for (std::size_t s = 0; s < textures_.size(); ++s) {
        const SDL_Surface* p = textures_[s].picture.get();
        if (p && p->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(p)) sizes[s] = {p->w, p->h};
    }
    const AtlasLayout layout = layOutAtlas(sizes, width, height);
    if (layout.height == 0) return;
    sharedPicture_.reset(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!sharedPicture_) throw std::runtime_error(std::string("cannot make the shared picture: ") + SDL_GetError());
    std::memset(sharedPicture_->pixels, 0, static_cast<std::size_t>(sharedPicture_->pitch) * static_cast<std::size_t>(layout.height));
    for (std::size_t s = 0; s < textures_.size(); ++s) {
        if (!layout.at[s]) continue;
        Entry& e = textures_[s];
        copyWithBorder(*e.picture, *sharedPicture_, layout.at[s]->x, layout.at[s]->y);
        e.picture.reset();
        e.shared = true;
        e.place = {nullptr, layout.at[s]->x, layout.at[s]->y, static_cast<float>(layout.width),
                   static_cast<float>(layout.height)};
    }
}

SpriteTexture SpriteTextures::texture(SpriteId sprite) const {
    if (sprite < 0 || static_cast<std::size_t>(sprite) >= textures_.size()) return {};
    Entry& e = textures_[static_cast<std::size_t>(sprite)];
    if (e.shared && !e.place.texture) {
        if (!shared_) uploadShared();
        e.place.texture = shared_.get();
    }
    if (!e.texture && e.picture) upload(e);
    return e.place;
}

void SpriteTextures::uploadWaiting(std::size_t most) const {
    if (sharedPicture_ && most > 0) {
        uploadShared();
        --most;
    }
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
    if (!texture) throw std::runtime_error(e.path + ": cannot make a texture: " + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    e.place = {texture.get(), 0, 0, static_cast<float>(e.picture->w), static_cast<float>(e.picture->h)};
    e.texture = std::move(texture);
    e.picture.reset();
}

void SpriteTextures::uploadShared() const {
    if (!sharedPicture_) return;
    TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                            sharedPicture_->w, sharedPicture_->h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, sharedPicture_->pixels, sharedPicture_->pitch) != 0)
        throw std::runtime_error(std::string("cannot make the shared texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    shared_ = std::move(texture);
    sharedPicture_.reset();
}

}  // namespace engine::sdl
