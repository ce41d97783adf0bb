#include "engine/sdl/canvas_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

Uint8 alphaByte(double alpha) { return static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5); }

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void CanvasRenderer::draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& c : commands_) {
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
}

void CanvasRenderer::sprite(const DrawCommand& c) {
    SDL_Texture* texture = textures_.texture(c.sprite);
    if (!texture || !finite(c.at) || c.xscale == 0 || c.yscale == 0) return;
    const SpriteInfo& info = assets_.spriteInfo(c.sprite);
    const int frame = ((c.frame % info.frames) + info.frames) % info.frames;
    const int w = static_cast<int>(std::lround(info.width));
    const int h = static_cast<int>(std::lround(info.height));
    const SDL_Rect src{frame * w, 0, w, h};
    // A negative scale mirrors the picture about its origin.
    const double sx = std::abs(c.xscale), sy = std::abs(c.yscale);
    const double left = c.xscale > 0 ? c.at.x - info.originX * sx : c.at.x - (info.width - info.originX) * sx;
    const double top = c.yscale > 0 ? c.at.y - info.originY * sy : c.at.y - (info.height - info.originY) * sy;
    const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(info.width * sx),
                        static_cast<float>(info.height * sy)};
    const SDL_FPoint pivot{static_cast<float>(c.at.x - left), static_cast<float>(c.at.y - top)};
    const int flip = (c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(texture, alphaByte(c.alpha));
    // Our angles turn counter-clockwise, SDL's clockwise.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -c.angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void CanvasRenderer::line(const DrawCommand& c) {
    if (!finite(c.at) || !finite(c.to)) return;
    const double dx = c.to.x - c.at.x, dy = c.to.y - c.at.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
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
    const double x1 = std::max(c.at.x, c.to.x) + 1, y1 = std::max(c.at.y, c.to.y) + 1;
    const SDL_FRect r{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                      static_cast<float>(y1 - y0)};
    SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, alphaByte(c.alpha));
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace engine::sdl
