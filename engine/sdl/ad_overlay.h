// Draws the simulated ad service over the window: banners as grey strips labelled
// "Ad (simulated)" at their device-pixel place, and the card of an interstitial or a rewarded
// video over everything, with its countdown.
#pragma once

#include "engine/sdl/fonts.h"
#include "engine/sdl/simulated_ads.h"

namespace engine::sdl {

void drawAdOverlay(SDL_Renderer* renderer, Fonts& fonts, const SimulatedAdService& ads, int outputW, int outputH);

}  // namespace engine::sdl
