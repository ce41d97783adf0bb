// Draws a frame's draw commands on the window's canvas: sprites with their frame, origin, scale,
// turn, blend colour and alpha; texts; lines; filled rectangles.
#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/draw.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/sprite_textures.h"

namespace engine::sdl {

class CanvasRenderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, const Assets& assets, const SpriteTextures& textures, Fonts& fonts)
        : renderer_(renderer), assets_(assets), textures_(textures), fonts_(fonts) {}

    // Draws the commands onto the current render target (the canvas).
    void draw(const std::vector<DrawCommand>& commands);

private:
    // Sprites that follow one another with one texture are drawn as one piece of geometry: a
    // software GL driver pays much more for each draw call than for each quad.
    void sprite(const DrawCommand& c);
    void flushSprites();
    void line(const DrawCommand& c);
    void rect(const DrawCommand& c);

    SDL_Renderer* renderer_;
    const Assets& assets_;
    const SpriteTextures& textures_;
    Fonts& fonts_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
};

}  // namespace engine::sdl
