/*
 * Turns a frame's draw commands into SDL render calls in list order, so later commands land on top
 * of earlier ones. Consecutive sprites that share a texture are gathered as vertices and indices
 * and sent in one call; a change of texture, a command of another type or the end of the list
 * sends them off. Sprites, texts, lines and rectangles whose coordinates are not finite are
 * skipped.
 */
#include "engine/sdl/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::sdl {

namespace {

Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5); }

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void CanvasRenderer::draw(const std::vector<DrawCommand>& commands) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& c : commands) {
        // The other commands draw at once, so waiting sprites must go out first to stay beneath
        // them.
        if (c.type != DrawCommand::Type::Sprite) flushSprites();
        switch (c.type) {
        case DrawCommand::Type::Clear:
            SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, 255);
            SDL_RenderClear(renderer_);
            break;
        case DrawCommand::Type::Sprite: sprite(c); break;
        case DrawCommand::Type::Text:
            if (finite(c.at)) fonts_.draw(c.font, c.text, c.at, c.halign, c.valign, c.colour, c.alpha);
            break;
        case DrawCommand::Type::Line: line(c); break;
        case DrawCommand::Type::FilledRect: rect(c); break;
        }
    }
    // The last run of sprites has no later command to push it out.
    flushSprites();
}

// Leaves the batch empty with no texture. With nothing gathered it does nothing, so callers need
// not know whether a batch is open.
void CanvasRenderer::flushSprites() {
    if (batchVertices_.empty()) return;
    // The colour and alpha of each sprite are in its vertices.
    SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture_, 255);
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    // Clearing keeps the vectors' memory for the next batch.
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

void CanvasRenderer::sprite(const DrawCommand& c) {
    SDL_Texture* texture = textures_.texture(c.sprite);
    // Returns before the batch is touched, so a skipped sprite does not split a run.
    if (!texture || !finite(c.at) || c.xscale == 0 || c.yscale == 0) return;
    const SpriteInfo& info = assets_.spriteInfo(c.sprite);
    // Wraps the frame number into 0 to frames - 1, negative ones too: with 4 frames, -1 gives 3
    // and 5 gives 1. The frame count must not be 0, as it divides.
    const int frame = ((c.frame % info.frames) + info.frames) % info.frames;
    const int w = static_cast<int>(std::lround(info.width));
    const int h = static_cast<int>(std::lround(info.height));
    // Frames lie side by side in one row: frame 2 of a picture 32 wide starts at x = 64.
    const SDL_Rect src{frame * w, 0, w, h};
    // A negative scale mirrors the picture about its origin.
    const double sx = std::abs(c.xscale), sy = std::abs(c.yscale);
    // When mirrored, the part right of the origin lands on its left. With width 32, originX 8,
    // xscale -2 and at.x 100, left is 100 - 24 * 2 = 52 and the quad ends at 116.
    const double left = c.xscale > 0 ? c.at.x - info.originX * sx : c.at.x - (info.width - info.originX) * sx;
    const double top = c.yscale > 0 ? c.at.y - info.originY * sy : c.at.y - (info.height - info.originY) * sy;
    const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(info.width * sx),
                        static_cast<float>(info.height * sy)};
    const SDL_FPoint pivot{static_cast<float>(c.at.x - left), static_cast<float>(c.at.y - top)};
    // The quad turns about the origin; our angles turn counter-clockwise, y grows downward.
    const double radians = -c.angle * std::numbers::pi / 180;
    const auto cosA = static_cast<float>(std::cos(radians)), sinA = static_cast<float>(std::sin(radians));
    const float centreX = dst.x + pivot.x, centreY = dst.y + pivot.y;
    // Corners are measured from the origin, so turning them leaves the origin in place. In the
    // example above, minX is -48 and maxX is 16.
    const float minX = -pivot.x, maxX = dst.w - pivot.x, minY = -pivot.y, maxY = dst.h - pivot.y;
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    // Texture coordinates are fractions of the whole texture: frame 1 of width 32 in a texture 128
    // wide runs from 0.25 to 0.5.
    float u0 = static_cast<float>(src.x) / static_cast<float>(textureW);
    float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(textureW);
    float v0 = static_cast<float>(src.y) / static_cast<float>(textureH);
    float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(textureH);
    // A negative scale mirrors the picture: the texture runs the other way across the quad.
    if (c.xscale < 0) std::swap(u0, u1);
    if (c.yscale < 0) std::swap(v0, v1);
    const SDL_Color colour{c.colour.r, c.colour.g, c.colour.b, alphaByte(c.alpha)};
    // Turns a corner about the origin, then moves it to its place. An angle of 90 gives cosA 0 and
    // sinA -1, so (10, 0) goes to (0, -10), which is up on the screen.
    const auto corner = [&](float x, float y, float u, float v) {
        return SDL_Vertex{{centreX + (cosA * x - sinA * y), centreY + (sinA * x + cosA * y)}, colour, {u, v}};
    };
    // The flush must come before the new texture is stored: it draws the waiting vertices with
    // batchTexture_ and then resets it.
    if (texture != batchTexture_) flushSprites();
    batchTexture_ = texture;
    // Indices count from the start of the batch: the third sprite has corners 8 to 11 and adds 8,
    // 9, 10, 8, 10, 11.
    const int first = static_cast<int>(batchVertices_.size());
    batchVertices_.push_back(corner(minX, minY, u0, v0));
    batchVertices_.push_back(corner(maxX, minY, u1, v0));
    batchVertices_.push_back(corner(maxX, maxY, u1, v1));
    batchVertices_.push_back(corner(minX, maxY, u0, v1));
    for (int k : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(first + k);
}

// Draws the line as a quad, two triangles around the segment. The normal (nx, ny) reaches half the
// width to each side: from (0, 0) to (10, 0) with width 4, the quad spans y from -2 to 2.
void CanvasRenderer::line(const DrawCommand& c) {
    if (!finite(c.at) || !finite(c.to)) return;
    const double dx = c.to.x - c.at.x, dy = c.to.y - c.at.y;
    const double length = std::hypot(dx, dy);
    // Without a length there is no direction, and the normal would divide by zero.
    if (length == 0) return;
    // Keeps even the thinnest line one pixel wide.
    const double half = std::max(0.5, c.width / 2);
    const auto nx = static_cast<float>(-dy / length * half), ny = static_cast<float>(dx / length * half);
    const SDL_Color colour{c.colour.r, c.colour.g, c.colour.b, alphaByte(c.alpha)};
    const float ax = static_cast<float>(c.at.x), ay = static_cast<float>(c.at.y);
    const float bx = static_cast<float>(c.to.x), by = static_cast<float>(c.to.y);
    const SDL_Vertex quad[4] = {{{ax + nx, ay + ny}, colour, {0, 0}},
                                {{ax - nx, ay - ny}, colour, {0, 0}},
                                {{bx - nx, by - ny}, colour, {0, 0}},
                                {{bx + nx, by + ny}, colour, {0, 0}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, order, 6);
}

void CanvasRenderer::rect(const DrawCommand& c) {
    if (!finite(c.at) || !finite(c.to)) return;
    // Both corners are inside the rectangle.
    const double x0 = std::min(c.at.x, c.to.x), y0 = std::min(c.at.y, c.to.y);
    // The extra 1 takes in the far corner's own pixel: x from 3 to 5 gives a width of 3, and two
    // equal corners fill one pixel.
    const double x1 = std::max(c.at.x, c.to.x) + 1, y1 = std::max(c.at.y, c.to.y) + 1;
    const SDL_FRect r{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                      static_cast<float>(y1 - y0)};
    SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, alphaByte(c.alpha));
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace engine::sdl
