// A frame of a round in which eighteen enemies fire, after a given number of frames of fire: the
// duds they leave are removed once they are off the left edge, so the time per frame should level
// off once the first duds have crossed the room, and not grow with the frames already played.
#include <benchmark/benchmark.h>

#include "engine/headless/services.h"
#include "game/common/globals.h"
#include "round_game.h"

namespace {

void BM_FiringRoundFrame(benchmark::State& state) {
    const engine::GameDefinition game = bench::makeRoundGame();
    engine::headless::HeadlessBackEnds backEnds{std::filesystem::temp_directory_path() / "starlane-bench", 1};
    engine::World world{game, backEnds.services(), 1};
    world.start();
    world.create("score", 512, 384);
    game::global(world, game::Global::life) = 1e9;
    world.create("playerspaceship", 100, 20);  // above every row of fire
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 6; ++row) world.create("turret", 700 + 120.0 * column, 140 + 110.0 * row);
    for (std::int64_t f = 0; f < state.range(0); ++f) world.runFrame();
    for (auto _ : state) world.runFrame();
    state.counters["instances"] = static_cast<double>(world.instanceCount());
}

BENCHMARK(BM_FiringRoundFrame)->Arg(0)->Arg(1000)->Arg(3000)->Arg(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
