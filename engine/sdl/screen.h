// What the window is drawn with: SDL's renderer for it and the game's canvas (kCanvas), which is
// drawn into off screen and shown scaled and letterboxed. Vsync is asked for; when the driver
// cannot give it, the frame loop paces itself. Every call, making and unmaking included, runs on
// the draw thread (draw_thread.h).
#pragma once

#include <filesystem>

#include "engine/sdl/letterbox.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class Screen {
public:
    explicit Screen(SDL_Window* window);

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

    // Writes the canvas as a PNG file; throws std::runtime_error when it cannot.
    void saveCanvas(const std::filesystem::path& file);

private:
    RendererHandle renderer_;
    TextureHandle canvas_;
    bool vsync_ = false;
};

}  // namespace engine::sdl
