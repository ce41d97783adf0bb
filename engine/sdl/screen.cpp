/*
 * Owns the renderer and an off-screen canvas texture, and switches SDL's render target between
 * canvas and window. A frame runs beginCanvas, the game's drawing, endCanvas, showCanvas, any
 * overlays, then present. The canvas keeps its own size, so only showCanvas has to fit it to the
 * window.
 */
#include "engine/sdl/screen.h"

#include <stdexcept>
#include <string>

#include <SDL_image.h>

#include "engine/core/canvas.h"

namespace engine::sdl {

namespace {
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

Screen::Screen(SDL_Window* window) {
    // Vsync first; some drivers (the dummy one among them) refuse a renderer that asks for it.
    renderer_.reset(SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // Target textures stay required here because the canvas is one; the demand for hardware and
    // vsync is given up first, and software drawing is the last resort.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) fail("cannot make a renderer for the window");
    SDL_RendererInfo info;
    // Asks what the renderer really got, since the fallbacks do not request vsync; if the query
    // fails, vsync_ stays false.
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvas.width,
                                    kCanvas.height));
    if (!canvas_) fail("cannot make the canvas");
    // SDL draws fills and lines without blending by default, so their alpha would have no effect.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Screen::beginCanvas() { SDL_SetRenderTarget(renderer_.get(), canvas_.get()); }

void Screen::endCanvas() { SDL_SetRenderTarget(renderer_.get(), nullptr); }

void Screen::showCanvas() {
    // Black for the bars; endCanvas must have run, or this would clear the canvas itself.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    const Letterbox box = Letterbox::fit(kCanvas.width, kCanvas.height, outputWidth(), outputHeight());
    const SDL_FRect dst{static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width),
                        static_cast<float>(box.height)};
    SDL_RenderCopyF(renderer_.get(), canvas_.get(), nullptr, &dst);
}

void Screen::present() { SDL_RenderPresent(renderer_.get()); }

int Screen::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int Screen::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return h;
}

void Screen::saveCanvas(const std::filesystem::path& file) {
    SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, kCanvas.width, kCanvas.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) fail("cannot make the screenshot");
    beginCanvas();
    const int read =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    // The window becomes the target again before the result is checked, so a failed read cannot
    // leave drawing aimed at the canvas.
    endCanvas();
    if (read != 0) fail("cannot read the canvas back");
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) fail("cannot write " + file.string());
}

}  // namespace engine::sdl
