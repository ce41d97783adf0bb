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
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvas.width,
                                   kCanvas.height, flags));
    if (!window_) fail("cannot open the window");
    SDL_SetWindowMinimumSize(window_.get(), kCanvas.width / 4, kCanvas.height / 4);
    // Vsync first; some drivers (the dummy one among them) refuse a renderer that asks for it.
    renderer_.reset(SDL_CreateRenderer(
        window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) fail("cannot make a renderer for the window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    canvas_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCanvas.width,
                                    kCanvas.height));
    if (!canvas_) fail("cannot make the canvas");
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Window::beginCanvas() { SDL_SetRenderTarget(renderer_.get(), canvas_.get()); }

void Window::endCanvas() { SDL_SetRenderTarget(renderer_.get(), nullptr); }

void Window::showCanvas() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    const Letterbox box = letterbox();
    const SDL_FRect dst{static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width),
                        static_cast<float>(box.height)};
    SDL_RenderCopyF(renderer_.get(), canvas_.get(), nullptr, &dst);
}

void Window::present() { SDL_RenderPresent(renderer_.get()); }

int Window::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int Window::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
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

void Window::saveCanvas(const std::filesystem::path& file) {
    SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, kCanvas.width, kCanvas.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) fail("cannot make the screenshot");
    beginCanvas();
    const int read =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    endCanvas();
    if (read != 0) fail("cannot read the canvas back");
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) fail("cannot write " + file.string());
}

}  // namespace engine::sdl
