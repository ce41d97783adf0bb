// The game's fonts and the rendered texts. Each line of text is rendered once in white and kept;
// drawing tints it to the wanted colour and alpha. Texts not drawn for a while are let go, so a
// changing score does not pile up textures.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/draw.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class Fonts {
public:
    // Throws std::runtime_error naming a font file that cannot be opened.
    Fonts(SDL_Renderer* renderer, const Assets& assets);

    // Two faces of the first game font for the window's own notices (the ad stand-ins).
    FontId noticeSmall() const { return static_cast<FontId>(fonts_.size()) - 2; }
    FontId noticeLarge() const { return static_cast<FontId>(fonts_.size()) - 1; }

    // Draws text with '\n' line breaks, aligned on the anchor. An unknown font falls back to the first.
    void draw(FontId font, const std::string& text, Point at, HAlign h, VAlign v, Colour colour, double alpha);
    // Forgets texts not drawn since the previous call; call now and then.
    void sweep();

private:
    struct Line {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        bool used = true;
    };
    Line* line(std::size_t font, const std::string& text);

    SDL_Renderer* renderer_;
    std::vector<FontHandle> fonts_;
    std::vector<std::unordered_map<std::string, Line>> lines_;
};

}  // namespace engine::sdl
