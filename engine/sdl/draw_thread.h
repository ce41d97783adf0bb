// The window's drawing, on a thread of its own. The renderer, the textures and the fonts are made,
// used and unmade there, so the thread of the frame loop only runs the game and takes the window's
// events. The world hands each frame's draw commands over (Renderer::present); show() passes the
// last of them and the ad overlay to the draw thread once the frame before is on screen, so a
// frame is drawn while the next one is stepped, and vsync still paces the loop.
//
// SDL's video calls are never made from both threads at once: the loop's thread holds videoLock()
// while it takes events (SDL answers a resize there by resetting the renderer's viewport), the
// draw thread holds it while it draws.
#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/draw.h"
#include "engine/sdl/ad_overlay.h"
#include "engine/sdl/draw_figures.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sprite_pictures.h"

namespace engine::sdl {

class DrawThread final : public Renderer {
public:
    // Starts making the screen, the textures and the fonts on the new thread; the pictures must
    // outlive waitReady(). Figures, when given, are filled in as the thread goes.
    DrawThread(SDL_Window* window, const Assets& assets, SpritePictures& pictures, DrawFigures* figures = nullptr);
    ~DrawThread() override;
    DrawThread(const DrawThread&) = delete;
    DrawThread& operator=(const DrawThread&) = delete;

    // Waits until the drawing is made, and throws what making it threw (a picture that does not
    // match its manifest line, a font that cannot be opened, no renderer).
    void waitReady();
    bool vsync() const { return vsync_; }  // once ready

    // The loop's thread: keeps the commands of the frame the world has just run.
    void present(const std::vector<DrawCommand>& commands) override;
    // Waits until the frame before is on screen, then has the latest commands drawn with the
    // overlay. Rethrows what went wrong in drawing.
    void show(AdOverlay ads);
    // Shows a frame, waits for it, and writes the canvas as a PNG file; throws when it cannot.
    void showAndSave(AdOverlay ads, const std::filesystem::path& file);

    [[nodiscard]] std::unique_lock<std::mutex> videoLock() { return std::unique_lock(video_); }

private:
    void run(SDL_Window* window, const Assets& assets, SpritePictures& pictures, DrawFigures* figures);
    void waitIdle(std::unique_lock<std::mutex>& lock);

    std::vector<DrawCommand> latest_;  // the loop thread's own
    bool fresh_ = false;               // latest_ is newer than what was last shown

    std::mutex mutex_;  // guards what follows, up to video_
    std::condition_variable changed_;
    std::vector<DrawCommand> drawing_;
    AdOverlay ads_;
    std::optional<std::filesystem::path> saveTo_;
    bool ready_ = false;
    bool busy_ = false;       // a frame is handed over and not yet on screen
    bool fromWorld_ = false;  // drawing_ holds commands the world presented
    bool stop_ = false;
    bool vsync_ = false;
    std::exception_ptr error_;

    std::mutex video_;
    std::jthread thread_;  // last: joined before the rest is unmade
};

}  // namespace engine::sdl
