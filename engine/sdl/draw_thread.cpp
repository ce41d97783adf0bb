/*
 * Passes frames from the loop's thread to a drawing thread, one at a time. present() keeps the
 * newest commands; show() waits until busy_ is clear, swaps them in and sets it; run() draws them
 * without holding mutex_ and clears it again. What is thrown while drawing is kept in error_ and
 * rethrown on the loop's thread by its next wait.
 */
#include "engine/sdl/draw_thread.h"

#include <chrono>
#include <ctime>
#include <utility>

#if defined(__linux__)
#include <pthread.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/sdl/canvas_renderer.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screen.h"
#include "engine/sdl/sprite_textures.h"

namespace engine::sdl {

namespace {

constexpr std::size_t kTexturesPerRefresh = 4;  // textures made after a refresh until all are made
// About ten seconds at 60 refreshes a second.
constexpr std::uint64_t kRefreshesPerFontSweep = 600;

// Writes the thread's CPU seconds as it goes out of scope, when asked to.
class ThreadClock {
public:
    explicit ThreadClock(DrawFigures* figures) : figures_(figures) {}
    // The clock read is that of the calling thread, so this object must be destroyed on the thread
    // it measures.
    ~ThreadClock() {
        if (!figures_) return;
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        figures_->drawThreadSeconds = static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    ThreadClock(const ThreadClock&) = delete;
    ThreadClock& operator=(const ThreadClock&) = delete;

private:
    DrawFigures* figures_;
};

// Everything that draws, in the order it is made and unmade.
struct Drawing {
    Drawing(SDL_Window* window, const Assets& assets, SpritePictures& pictures)
        : screen(window),
          textures(screen.renderer(), assets, std::move(pictures)),
          fonts(screen.renderer(), assets),
          canvas(screen.renderer(), assets, textures, fonts) {}

    void show(const std::vector<DrawCommand>& commands, const AdOverlay& ads) {
        screen.beginCanvas();
        canvas.draw(commands);
        screen.endCanvas();
        screen.showCanvas();
        // Drawn after the canvas is finished and at the output's size, so the overlay does not
        // become part of the canvas.
        drawAdOverlay(screen.renderer(), fonts, ads, screen.outputWidth(), screen.outputHeight());
        screen.present();
        // Comes after present() so that making textures does not hold up the picture just drawn.
        textures.uploadWaiting(kTexturesPerRefresh);
        if (++refreshes % kRefreshesPerFontSweep == 0) fonts.sweep();
    }

    Screen screen;
    SpriteTextures textures;
    Fonts fonts;
    CanvasRenderer canvas;
    std::uint64_t refreshes = 0;
};

}  // namespace

DrawThread::DrawThread(SDL_Window* window, const Assets& assets, SpritePictures& pictures, DrawFigures* figures) {
#if defined(__GLIBC__)
    // The GL driver allocates and frees megabytes at every present. From a thread other than the
    // first, glibc serves that from a heap it maps for the purpose and unmaps again at the free,
    // so each frame paid for mapping and faulting in fresh pages. Padding keeps the heap mapped.
    mallopt(M_TOP_PAD, 64 << 20);
#endif
    // The pointers are copied, but assets and pictures are captured by reference and must still
    // exist when the thread uses them.
    thread_ = std::jthread([=, this, &assets, &pictures] { run(window, assets, pictures, figures); });
}

void DrawThread::waitReady() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_ || error_; });
    if (error_) std::rethrow_exception(error_);
}

DrawThread::~DrawThread() {
    {
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep. Joining is left to thread_'s own destructor.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
}

// Takes no lock, as only the loop's thread touches these two fields. When several steps run before
// one show(), the last step's commands replace the others.
void DrawThread::present(const std::vector<DrawCommand>& commands) {
    latest_ = commands;
    fresh_ = true;
}

void DrawThread::show(AdOverlay ads) {
    std::unique_lock lock(mutex_);
    waitIdle(lock);
    if (fresh_) {
        // Swapping hands the commands over without a copy and leaves the old buffer for the next
        // present() to fill. If nothing is fresh, drawing_ stays and is drawn again.
        drawing_.swap(latest_);
        fresh_ = false;
        fromWorld_ = true;
    }
    ads_ = std::move(ads);
    // From here until run() clears the flag, drawing_ and ads_ belong to the draw thread.
    busy_ = true;
    lock.unlock();
    changed_.notify_all();
}

// The path is set while the thread is idle, so the frame shown next is the one saved. The second
// wait lasts until the file is written and rethrows a failure to do so.
void DrawThread::showAndSave(AdOverlay ads, const std::filesystem::path& file) {
    {
        std::unique_lock lock(mutex_);
        waitIdle(lock);
        saveTo_ = file;
    }
    show(std::move(ads));
    std::unique_lock lock(mutex_);
    waitIdle(lock);
}

// The caller holds mutex_ through the lock, before and after. error_ is not cleared, so once
// drawing has failed each later call throws again.
void DrawThread::waitIdle(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return !busy_; });
    if (error_) std::rethrow_exception(error_);
}

void DrawThread::run(SDL_Window* window, const Assets& assets, SpritePictures& pictures, DrawFigures* figures) {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), "starlane-draw");
#endif
    // Declared before the drawing and so destroyed after it: the CPU time includes unmaking it.
    const ThreadClock clock(figures);
    std::optional<Drawing> drawing;
    try {
        const std::lock_guard video(video_);
        drawing.emplace(window, assets, pictures);
    } catch (...) {
        const std::lock_guard lock(mutex_);
        error_ = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        ready_ = drawing.has_value();
        vsync_ = drawing && drawing->screen.vsync();
    }
    changed_.notify_all();
    if (!drawing) return;

    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return busy_ || stop_; });
        // Testing busy_ rather than stop_ lets a frame already handed over be drawn before the
        // thread ends.
        if (!busy_) break;
        // Takes the path away, so one request saves one frame.
        const std::optional<std::filesystem::path> saveTo = std::exchange(saveTo_, std::nullopt);
        const bool fromWorld = fromWorld_;
        // Released while drawing so the loop's thread can go on, and so that mutex_ and video_ are
        // never held together here.
        lock.unlock();
        std::exception_ptr error;
        try {
            const std::lock_guard video(video_);
            drawing->show(drawing_, ads_);
            if (figures && fromWorld && !figures->firstFrameShown)
                figures->firstFrameShown = std::chrono::steady_clock::now();
            if (saveTo) drawing->screen.saveCanvas(*saveTo);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error && !error_) error_ = error;
        // Cleared after a failure too; otherwise waitIdle() would wait forever instead of
        // rethrowing.
        busy_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    // Unmaking the renderer and textures makes video calls too, so it needs the video lock, and it
    // happens on the thread that made them.
    const std::lock_guard video(video_);
    drawing.reset();
}

}  // namespace engine::sdl
