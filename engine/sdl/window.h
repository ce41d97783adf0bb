// The desktop window: a resizable SDL window, and where its points fall on the game's canvas
// (kCanvas), which is shown in it scaled and letterboxed. What draws into it is the Screen (screen.h),
// made and used on the draw thread.
#pragma once

#include <string>

#include "engine/core/canvas.h"
#include "engine/sdl/canvas_mapping.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

// SDL's video, picture and font libraries, started for as long as this object lives.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

class Window final : public CanvasMapping {
public:
    Window(const std::string& title, bool fullscreen);

    SDL_Window* get() const { return window_.get(); }

    // Output (drawable) pixels, which banners use as the device's display pixels.
    int outputWidth() const;
    int outputHeight() const;
    Letterbox letterbox() const;
    // Window coordinates (mouse events) to output pixels; they differ on high-density displays.
    Point windowToOutput(double x, double y) const;
    Point windowFractionToOutput(double fx, double fy) const;  // touch events give fractions
    Point windowToCanvas(double x, double y) const override { return letterbox().toCanvas(windowToOutput(x, y)); }
    Point windowFractionToCanvas(double fx, double fy) const override {
        return letterbox().toCanvas(windowFractionToOutput(fx, fy));
    }

private:
    WindowHandle window_;
};

}  // namespace engine::sdl
