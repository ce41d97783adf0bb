/*
 * Paints a snapshot of the simulated ads in output pixels: the shown banners first, then, if there
 * is a card, a backdrop over the whole output with the card and its texts on top. The drawing
 * order decides what covers what.
 */
#include "engine/sdl/ad_overlay.h"

#include <algorithm>
#include <string>

namespace engine::sdl {

namespace {

// The renderer keeps c as its draw colour afterwards.
void fill(SDL_Renderer* r, double x, double y, double w, double h, SDL_Color c) {
    const SDL_FRect rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &rect);
}

}  // namespace

void drawAdOverlay(SDL_Renderer* renderer, Fonts& fonts, const AdOverlay& ads, int outputW, int outputH) {
    for (const auto& banner : ads.banners) {
        if (!banner.shown) continue;
        fill(renderer, banner.x, banner.y, banner.width, banner.height, {96, 100, 108, 235});
        // A lighter edge along the bottom two pixels, drawn after the body so that it stays
        // visible.
        fill(renderer, banner.x, banner.y + banner.height - 2, banner.width, 2, {150, 155, 165, 255});
        fonts.draw(fonts.noticeSmall(), "Ad (simulated)", {banner.x + banner.width / 2, banner.y + banner.height / 2},
                   HAlign::Centre, VAlign::Middle, {230, 232, 236}, 1.0);
    }
    const auto& card = ads.card;
    if (!card) return;
    fill(renderer, 0, 0, outputW, outputH, {12, 14, 20, 240});
    const double cx = outputW / 2.0, cy = outputH / 2.0;
    // The card shrinks with small outputs: 1280 by 720 gives the full 640 by 360, while 500 by 400
    // gives 400 by 240.
    const double w = std::min(640.0, outputW * 0.8), h = std::min(360.0, outputH * 0.6);
    fill(renderer, cx - w / 2, cy - h / 2, w, h, {60, 64, 74, 255});
    const bool rewarded = card->kind == SimulatedAdService::CardKind::Rewarded;
    fonts.draw(fonts.noticeLarge(), rewarded ? "Rewarded video (simulated)" : "Advertisement (simulated)",
               {cx, cy - h / 4}, HAlign::Centre, VAlign::Middle, {240, 240, 244}, 1.0);
    // Adding 59 rounds up: 61 ticks left show 2, 60 show 1, and 0 appears only when none are left.
    const int left = (SimulatedAdService::kCardLength - card->ticks + 59) / 60;
    fonts.draw(fonts.noticeLarge(), std::to_string(left), {cx, cy}, HAlign::Centre, VAlign::Middle, {255, 160, 64},
               1.0);
    if (card->ticks >= SimulatedAdService::kCardClosable)
        fonts.draw(fonts.noticeSmall(), "Click or press a key to close", {cx, cy + h / 4}, HAlign::Centre,
                   VAlign::Middle, {200, 204, 212}, 1.0);
}

}  // namespace engine::sdl
