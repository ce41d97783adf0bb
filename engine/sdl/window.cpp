#include "engine/sdl/window.h"

#include <stdexcept>

#include <SDL_image.h>

namespace engine::sdl {

namespace {
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // sprites and the canvas scale smoothly
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) fail("cannot start SDL video");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SDL_Quit();
        fail("cannot start SDL_image for PNG pictures");
    }
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_Quit();
        fail("cannot start SDL_ttf");
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

Window::Window(const std::string& title, bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window made for GL from the start: SDL would otherwise make it again for its GL renderer,
    // on the draw thread. Without GL the renderer is SDL's software one.
    for (const Uint32 gl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvas.width,
                                       kCanvas.height, flags | gl));
        if (window_) break;
    }
    if (!window_) fail("cannot open the window");
    SDL_SetWindowMinimumSize(window_.get(), kCanvas.width / 4, kCanvas.height / 4);
}

// The window's size in pixels is the renderer's output size, read without the renderer, which
// belongs to the draw thread.
int Window::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &w, &h);
    return w;
}

int Window::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &w, &h);
    return h;
}

Letterbox Window::letterbox() const {
    return Letterbox::fit(kCanvas.width, kCanvas.height, outputWidth(), outputHeight());
}

Point Window::windowToOutput(double x, double y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * outputWidth() / ww, y * outputHeight() / wh};
}

Point Window::windowFractionToOutput(double fx, double fy) const { return {fx * outputWidth(), fy * outputHeight()}; }

}  // namespace engine::sdl
