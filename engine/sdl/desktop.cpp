/*
 * Builds one game session and runs its loop. Each pass takes the window's events, runs the fixed
 * steps the clock finds due, and hands the newest commands and the ad overlay to the draw thread.
 * A minimised window halts the steps, while an ad card that freezes the game holds back the
 * world's frames but not the ads' own ticks. Standard exceptions on the way, at start-up or in the
 * loop, become exit statuses.
 */
#include "engine/sdl/desktop.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "engine/core/storage.h"
#include "engine/headless/report.h"
#include "engine/headless/script.h"
#include "engine/sdl/ad_overlay.h"
#include "engine/sdl/data_folder.h"
#include "engine/sdl/desktop_platform.h"
#include "engine/sdl/draw_thread.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/simulated_ads.h"
#include "engine/sdl/step_clock.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kMostStepsPerRefresh = 4;

// STARLANE_ADS_FAIL=1 makes every simulated ad load fail, to try the game's failure paths.
bool adLoadsFail() {
    const char* value = std::getenv("STARLANE_ADS_FAIL");
    // Unset, empty and "0" leave ad loads working; any other value makes them fail.
    return value && *value && std::string(value) != "0";
}

// SDL can make mouse events out of touches and touches out of mouse events. Those copies are left
// out, so one tap counts as one press.
bool isPointerPress(const SDL_Event& e) {
    return (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) ||
           (e.type == SDL_FINGERDOWN && e.tfinger.touchId != SDL_MOUSE_TOUCHID);
}

// Everything the window needs to run one game, in the order it must be made and unmade.
class Desktop {
public:
    // Members are made in the order they are declared, whatever the order here. The ads' log
    // callback uses platform_, and the world takes the six services, so those must stand above
    // their users in the class.
    Desktop(const GameDefinition& game, const DesktopOptions& options)
        : options_(options),
          pictures_(game.assets),
          window_(options.title, options.fullscreen),
          draw_(window_.get(), game.assets, pictures_, options.figures),
          audio_(game.assets, options.mute),
          platform_(window_),
          ads_([this](const std::string& line) { platform_.debugLog(line); }, adLoadsFail()),
          input_(window_),
          files_(dataFolder(options.dataDir, options.folderName), disk_, options.mapKey),
          world_(game, Services{audio_, input_, draw_, ads_, platform_, files_}, options.seed) {
        if (options.script) script_.emplace(headless::parseScript(*options.script, game));
        world_.keepRecords(options.report != nullptr);  // records only feed reports
    }

    int run() {
        // Rethrows here what failed in making the drawing, before the world starts. vsync(), read
        // in the loop, has its value only after this.
        draw_.waitReady();
        world_.start(options_.firstRoom);
        audio_.endFrame();
        // Read after start-up, so that loading time does not count as steps to catch up on.
        Uint64 last = SDL_GetPerformanceCounter();
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        while (world_.running() && !reachedLastFrame()) {
            pumpEvents();
            if (minimised_) {
                // Waiting for events also pumps them, which is a video call and so needs the lock.
                const auto video = draw_.videoLock();
                // With a null pointer the event stays in the queue for pumpEvents(); the wait ends
                // after 100 ms at the latest.
                SDL_WaitEventTimeout(nullptr, 100);
                // Time spent minimised is dropped, so the game does not race through it when the
                // window comes back.
                last = SDL_GetPerformanceCounter();
                clock_.reset();
                continue;
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const int steps = clock_.advance(static_cast<double>(now - last) / ticksPerSecond);
            last = now;
            // Both conditions are tested again before each step, since a step may end the game or
            // reach the last frame wanted while more steps are due.
            for (int i = 0; i < steps && world_.running() && !reachedLastFrame(); ++i) step();
            // Runs even when no step was due; the draw thread then repeats the last commands with
            // the current overlay.
            draw_.show(AdOverlay::of(ads_));
            // With vsync, show() waits for the frame before and so paces the loop. Otherwise the
            // loop sleeps for whole milliseconds, 12 for a wait of 0.0125 s, and does not sleep
            // for 2 ms or less.
            if (!draw_.vsync()) {
                const double wait = clock_.untilNext();
                if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000));
            }
        }
        if (options_.screenshot) draw_.showAndSave(AdOverlay::of(ads_), *options_.screenshot);
        if (options_.report) *options_.report << headless::reportLine(world_, {}, true) << '\n' << std::flush;
        return 0;
    }

private:
    // Without a frame limit this is never true. A limit of 0 lets no step run, but the screenshot
    // and final report are still made.
    bool reachedLastFrame() const { return options_.frames && world_.frame() >= *options_.frames; }

    // The events are taken under the video lock and handled after it.
    void pumpEvents() {
        events_.clear();
        {
            const auto video = draw_.videoLock();
            for (SDL_Event e; SDL_PollEvent(&e);) events_.push_back(e);
        }
        // The order of the tests sets who gets an event: quitting and window state work even under
        // an ad card, then comes the card, then the banner, and the game's input takes what is
        // left.
        for (const SDL_Event& e : events_) {
            if (e.type == SDL_QUIT) {
                quit();
            } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                minimised_ = true;
                input_.dropAll();
            } else if (e.type == SDL_WINDOWEVENT &&
                       (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)) {
                minimised_ = false;
            } else if (ads_.frozen()) {
                // A card takes all input; a click or a key closes it once it may be closed.
                if (isPointerPress(e) || (e.type == SDL_KEYDOWN && !e.key.repeat)) ads_.dismissCard();
            } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID &&
                       bannerTakes(window_.windowToOutput(e.button.x, e.button.y))) {
                // The game does not see this press, so the flag keeps the matching release from it
                // too.
                bannerPressed_ = true;
            } else if (e.type == SDL_MOUSEBUTTONUP && bannerPressed_) {
                bannerPressed_ = false;
            } else if (e.type == SDL_FINGERDOWN &&
                       bannerTakes(window_.windowFractionToOutput(e.tfinger.x, e.tfinger.y))) {
                continue;
            } else {
                input_.handle(e);
            }
        }
    }

    bool bannerTakes(Point output) { return ads_.clickBanner(output.x, output.y); }

    // Closing the window ends the game the way "Quit" does: room end, then the end of the run.
    void quit() {
        // A repeated close request must not end the game twice.
        if (quitAsked_) return;
        quitAsked_ = true;
        world_.endGame();
    }

    void step() {
        // Stands before the frozen test so that the ads go on ticking while the world is held.
        ads_.tick();
        // Under the card input_ was given no events, releases included, so what it holds may be
        // out of date.
        if (ads_.takeCardClosed()) input_.dropAll();
        // After a close request frames run even under a card, so that the end asked of the world
        // can come about.
        if (ads_.frozen() && !quitAsked_) return;
        // The script is asked about the frame about to run: after frame 41 it gets 42. Its input
        // must be queued before runFrame() to count in that frame.
        if (script_) input_.queue(script_->beforeFrame(world_, world_.frame() + 1));
        world_.runFrame();
        audio_.endFrame();
        if (script_ && options_.report)
            for (const auto& kinds : script_->reportsAfter(world_.frame()))
                *options_.report << headless::reportLine(world_, kinds, false) << '\n';
    }

    // Held by reference, so the options must outlive this object.
    const DesktopOptions& options_;
    SpritePictures pictures_;  // decoding while the window is made, taken by the draw thread
    Window window_;
    DrawThread draw_;  // makes its part while the rest is made
    SdlAudio audio_;
    DesktopPlatform platform_;
    SimulatedAdService ads_;
    SdlInput input_;
    DiskFileSystem disk_;
    Files files_;
    World world_;
    std::optional<headless::ScriptPlayer> script_;  // commands and input of a --script, frame by frame
    StepClock clock_{kStep, kMostStepsPerRefresh};
    std::vector<SDL_Event> events_;
    bool minimised_ = false;
    bool quitAsked_ = false;
    bool bannerPressed_ = false;
};

}  // namespace

// The SDL session is made before the Desktop and so unmade after it, also when an exception ends
// the run. A script error is caught ahead of the general handler to keep its own status.
int runDesktop(const GameDefinition& game, const DesktopOptions& options) {
    try {
        SdlSession session;
        Desktop desktop(game, options);
        return desktop.run();
    } catch (const headless::ScriptError& e) {
        std::cerr << "starlane: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "starlane: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace engine::sdl
