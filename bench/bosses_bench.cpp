// A frame of boss one's room with a given number of its spread shots alive. The shots never
// leave, and every fire step (every second frame) re-aims all of them, so this is the heaviest
// boss room. The room is played from its own set-up, with a ship, until that many shots fly; each
// measured frame then runs the gun's schedule as in play, and the shots it adds are taken away
// again outside the timing, so every frame sees the same number.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/headless/services.h"
#include "game/common/globals.h"
#include "game/starlane.h"
#include "support/source_data.h"

namespace {

void BM_BossOneRoomFrame(benchmark::State& state) {
    const engine::GameDefinition game = game::makeDefinition(testing_support::sourceData(), false);
    engine::headless::HeadlessBackEnds backEnds{std::filesystem::temp_directory_path() / "starlane-bench", 1};
    engine::World world{game, backEnds.services(), 1};
    world.draw().setRecording(false);  // as the headless runner: no draw commands kept
    world.keepRecords(false);
    world.start(game.rooms.find("rmfifthr9"));
    game::global(world, game::Global::life) = 1e9;
    world.create("playerspaceship", 100, 700);
    const auto shot = world.kinds().require("boss1_bullet1");
    engine::Instance* gun = world.first(world.kinds().require("boss1_gun1"));
    const auto target = static_cast<std::size_t>(state.range(0));
    while (world.count(shot) < target) world.runFrame();

    for (auto _ : state) {
        world.runFrame();
        state.PauseTiming();
        // Keep the gun in its alternating fire and idle run, and the number of shots constant.
        if (gun->timelinePosition() > 1500) gun->setTimelinePosition(600);
        auto shots = world.instancesOf(shot);
        for (std::size_t i = target; i < shots.size(); ++i) world.destroy(*shots[i]);
        state.ResumeTiming();
    }
    state.counters["shots"] = static_cast<double>(world.count(shot));
}

BENCHMARK(BM_BossOneRoomFrame)->Arg(0)->Arg(1000)->Arg(3332)->Unit(benchmark::kMicrosecond);

}  // namespace
