// The window's own figures, to run under a display (Xvfb will do):
//   - start-up: the real game from its definition to its first frame shown, wall time, and to the
//     end of the run (the frame shown, then the window unmade);
//   - CPU time per frame of the dense round (dense_round.h) in the window and of an empty room
//     (what the window costs by itself): of the main thread (the game and the window's events), of
//     the draw thread, and of the whole process (the GL driver's own threads included); each the
//     difference of two runs of different lengths, so start-up and shutdown cancel out.
// Usage: starlane_window_bench [DUDS]   (default 5000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "dense_round.h"
#include "engine/sdl/desktop.h"
#include "game/starlane.h"
#include "round_game.h"

namespace {

int duds = 5000;

// Builds the dense round when the room is made and restores it first thing in every step.
class RoundKeeper final : public engine::Instance {
public:
    void onCreate() override { round_.build(world(), duds); }
    void onStep() override { round_.restore(world()); }

private:
    bench::DenseRound round_;
};

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct FrameCost {
    double main = 0, draw = 0, process = 0;  // seconds a frame
};

engine::sdl::DesktopOptions options(std::uint64_t frames) {
    engine::sdl::DesktopOptions o;
    o.mute = true;
    o.dataDir = std::filesystem::temp_directory_path() / "starlane-window-bench";
    o.frames = frames;
    o.seed = 1;
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) duds = std::atoi(argv[1]);

    const auto milliseconds = [](auto from, auto to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> shown, ended;
    for (int run = 0; run < 5; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        const auto game = game::makeDefinition(testing_support::sourceData(), true);
        engine::sdl::DrawFigures figures;
        auto o = options(1);
        o.figures = &figures;
        if (engine::sdl::runDesktop(game, o) != 0 || !figures.firstFrameShown) return 1;
        ended.push_back(milliseconds(begin, std::chrono::steady_clock::now()));
        shown.push_back(milliseconds(begin, *figures.firstFrameShown));
    }
    std::sort(shown.begin(), shown.end());
    std::sort(ended.begin(), ended.end());

    auto game = bench::makeRoundGame();
    const auto keeper = game.kinds.add<RoundKeeper>("roundkeeper");
    engine::RoomDef room;
    room.name = "dense";
    room.placements.push_back({keeper, 0, 0, {}, "bench"});
    game.rooms.add(room);
    engine::RoomDef empty;
    empty.name = "empty";
    game.rooms.add(empty);
    // CPU seconds a frame in the room, from two runs of different lengths.
    const auto perFrame = [&](std::string_view name) {
        constexpr std::uint64_t kShort = 60, kLong = 660;
        FrameCost cost[2];
        for (int i = 0; i < 2; ++i) {
            auto o = options(i == 0 ? kShort : kLong);
            o.firstRoom = game.rooms.find(name);
            engine::sdl::DrawFigures figures;
            o.figures = &figures;
            const double main = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
            const double process = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
            if (engine::sdl::runDesktop(game, o) != 0) std::exit(1);
            cost[i].main = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - main;
            cost[i].process = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - process;
            cost[i].draw = figures.drawThreadSeconds;
        }
        const double frames = static_cast<double>(kLong - kShort);
        return FrameCost{(cost[1].main - cost[0].main) / frames, (cost[1].draw - cost[0].draw) / frames,
                         (cost[1].process - cost[0].process) / frames};
    };
    const FrameCost dense = perFrame("dense");
    const FrameCost bare = perFrame("empty");
    std::printf("start-up (median of %zu): to the first frame shown %.1f ms, to the end of that run %.1f ms\n",
                shown.size(), shown[shown.size() / 2], ended[ended.size() / 2]);
    std::printf("CPU a frame (ms)      main thread  draw thread  whole process\n");
    for (const auto& [label, c] : {std::pair{"dense round", dense}, std::pair{"empty room ", bare}})
        std::printf("%s %5d duds %8.2f %12.2f %14.2f\n", label, label[0] == 'd' ? duds : 0, c.main * 1e3, c.draw * 1e3,
                    c.process * 1e3);
    return 0;
}
