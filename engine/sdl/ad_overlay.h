// Draws the simulated ad service over the window: banners as grey strips labelled
// "Ad (simulated)" at their device-pixel place, and the card of an interstitial or a rewarded
// video over everything, with its countdown.
#pragma once

#include <optional>
#include <vector>

#include "engine/sdl/fonts.h"
#include "engine/sdl/simulated_ads.h"

namespace engine::sdl {

// What the overlay shows of the service at one moment, so it can be drawn while the service goes on.
struct AdOverlay {
    std::vector<SimulatedAdService::Banner> banners;
    std::optional<SimulatedAdService::Card> card;

    static AdOverlay of(const SimulatedAdService& ads) { return {ads.banners(), ads.card()}; }
};

void drawAdOverlay(SDL_Renderer* renderer, Fonts& fonts, const AdOverlay& ads, int outputW, int outputH);

}  // namespace engine::sdl
