// The window's own figures, to run under a display (Xvfb will do):
//   - start-up: the real game from its definition to its first frame shown, wall time;
//   - the main thread's CPU time per frame of the dense round (dense_round.h) in the window,
//     drawing included, and of an empty room (what the window costs by itself): the difference of
//     two runs of different lengths, so start-up and shutdown cancel out.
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

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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

    std::vector<double> starts;
    for (int run = 0; run < 5; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        const auto game = game::makeDefinition(testing_support::sourceData(), true);
        if (engine::sdl::runDesktop(game, options(1)) != 0) return 1;
        starts.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(starts.begin(), starts.end());

    auto game = bench::makeRoundGame();
    const auto keeper = game.kinds.add<RoundKeeper>("roundkeeper");
    engine::RoomDef room;
    room.name = "dense";
    room.placements.push_back({keeper, 0, 0, {}, "bench"});
    game.rooms.add(room);
    engine::RoomDef empty;
    empty.name = "empty";
    game.rooms.add(empty);
    // Main-thread CPU seconds a frame in the room, from two runs of different lengths.
    const auto perFrame = [&](std::string_view name) {
        constexpr std::uint64_t kShort = 60, kLong = 660;
        double cpu[2] = {};
        for (int i = 0; i < 2; ++i) {
            auto o = options(i == 0 ? kShort : kLong);
            o.firstRoom = game.rooms.find(name);
            const double before = threadSeconds();
            if (engine::sdl::runDesktop(game, o) != 0) std::exit(1);
            cpu[i] = threadSeconds() - before;
        }
        return (cpu[1] - cpu[0]) / static_cast<double>(kLong - kShort);
    };
    const double dense = perFrame("dense");
    const double bare = perFrame("empty");
    std::printf("start-up to the first frame (median of %zu): %.1f ms\n", starts.size(), starts[starts.size() / 2]);
    std::printf("main thread CPU a frame: dense round with %d duds %.2f ms, empty room %.2f ms\n", duds, dense * 1e3,
                bare * 1e3);
    return 0;
}
