/*
 * Draws text from cached textures, one for each font and line of text. Lines are rendered in white
 * and take their colour and alpha only when drawn, so one texture serves every colour. draw()
 * splits a text, places its lines and gets each from line(), which renders what the cache lacks;
 * sweep() drops lines that have gone unused.
 */
#include "engine/sdl/fonts.h"

#include <algorithm>
#include <stdexcept>

#include "engine/sdl/asset_paths.h"

namespace engine::sdl {

Fonts::Fonts(SDL_Renderer* renderer, const Assets& assets) : renderer_(renderer) {
    for (const FontInfo& info : assets.fonts()) {
        const auto path = assetPath(assets, info.file);
        FontHandle font(TTF_OpenFont(path.string().c_str(), info.size));
        if (!font)
            throw std::runtime_error(path.string() + ": cannot open font '" + info.name + "': " + TTF_GetError());
        // Fonts are stored in the order of the assets' list, since draw() uses the font's id as
        // its index here.
        fonts_.push_back(std::move(font));
    }
    if (!assets.fonts().empty()) {
        const auto path = assetPath(assets, assets.fonts().front().file);
        // Two further sizes of the first font follow the game's own: with 3 game fonts they have
        // ids 3 and 4. One that fails to open stays as an empty handle, which draw() skips.
        for (int size : {18, 30}) fonts_.emplace_back(TTF_OpenFont(path.string().c_str(), size));
    }
    lines_.resize(fonts_.size());
}

// Returns null when the text cannot be rendered. Nothing is cached then, so the next draw tries
// again.
Fonts::Line* Fonts::line(std::size_t font, const std::string& text) {
    auto& cache = lines_[font];
    if (auto it = cache.find(text); it != cache.end()) {
        it->second.used = true;
        return &it->second;
    }
    // The colour mod multiplies the texture's colour, so white comes out as exactly the colour
    // asked for.
    SurfaceHandle surface(TTF_RenderUTF8_Blended(fonts_[font].get(), text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return nullptr;
    Line made;
    made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!made.texture) return nullptr;
    made.width = surface->w;
    made.height = surface->h;
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    return &cache.emplace(text, std::move(made)).first->second;
}

void Fonts::draw(FontId font, const std::string& text, Point at, HAlign h, VAlign v, Colour colour, double alpha) {
    if (fonts_.empty() || text.empty()) return;
    if (font >= 0 && static_cast<std::size_t>(font) < fonts_.size() && !fonts_[static_cast<std::size_t>(font)]) return;
    // An id outside the list falls back to font 0.
    const std::size_t f =
        font >= 0 && static_cast<std::size_t>(font) < fonts_.size() ? static_cast<std::size_t>(font) : 0;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty lines are kept as parts: "a", two line breaks and "b" give three, and the middle one
    // takes up height though nothing is drawn for it.
    while (true) {
        const auto cut = text.find('\n', start);
        parts.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    const int skip = TTF_FontLineSkip(fonts_[f].get());
    const double total = static_cast<double>(skip) * static_cast<double>(parts.size());
    // Three lines with a skip of 20, set to Middle at y = 100, start at 100 - 60 / 2 = 70.
    double y = at.y - (v == VAlign::Middle ? total / 2 : v == VAlign::Bottom ? total : 0);
    const auto a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    for (const auto& part : parts) {
        if (!part.empty()) {
            if (Line* l = line(f, part)) {
                // Each line is aligned by its own width: one 50 wide, centred at 200, starts at
                // 175.
                const double x = at.x - (h == HAlign::Centre ? l->width / 2.0 : h == HAlign::Right ? l->width : 0);
                SDL_SetTextureColorMod(l->texture.get(), colour.r, colour.g, colour.b);
                SDL_SetTextureAlphaMod(l->texture.get(), a);
                const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(l->width),
                                    static_cast<float>(l->height)};
                SDL_RenderCopyF(renderer_, l->texture.get(), nullptr, &dst);
            }
        }
        y += skip;
    }
}

// Drops lines not marked as used, then clears the marks, so a line must be drawn again before the
// next sweep to survive it.
void Fonts::sweep() {
    for (auto& cache : lines_) {
        std::erase_if(cache, [](const auto& entry) { return !entry.second.used; });
        for (auto& [text, l] : cache) l.used = false;
    }
}

}  // namespace engine::sdl
