// The desktop window: a resizable SDL window with a renderer and the game's canvas (kCanvas),
// which is drawn into off screen and shown scaled and letterboxed. Vsync is asked for; when the
// driver cannot give it, the frame loop paces itself.
#pragma once

#include <filesystem>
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

    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool vsync() const { return vsync_; }

    // Drawing goes to the canvas between these two calls.
    void beginCanvas();
    void endCanvas();
    // Shows the canvas letterboxed; the caller may draw overlays in output pixels, then present().
    void showCanvas();
    void present();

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

    // Writes the canvas as a PNG file; throws std::runtime_error when it cannot.
    void saveCanvas(const std::filesystem::path& file);

private:
    WindowHandle window_;
    RendererHandle renderer_;
    TextureHandle canvas_;
    bool vsync_ = false;
};

}  // namespace engine::sdl
