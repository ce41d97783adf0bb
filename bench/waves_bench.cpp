// The wave spawner and a round at its steady state.
//   BM_WaveAtTheCeiling: one wave in which every slot draws a dud, 1000 passes and 42,000
//     creations in one step (the limit); "with_frame" adds the rest of the frame it is laid in.
//   BM_TypicalWave: one wave with the game's own draws (44 instances on average).
//   BM_SteadyRound: one frame, step and draw, of the endless room after a given number of frames
//     (36,000 is ten minutes): 1,317 stars, waves laid and fought by ship two, enemies firing, duds
//     flying off to the left and removed there. The counters show the instances and the memory in
//     use.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <fstream>

#include "engine/core/world.h"
#include "engine/headless/services.h"
#include "game/common/globals.h"
#include "game/starlane.h"
#include "game/waves/spawner.h"
#include "support/source_data.h"

namespace {

const engine::GameDefinition& realGame() {
    static const engine::GameDefinition game = game::makeDefinition(testing_support::sourceData(), false);
    return game;
}

// The game with one empty room in place of its rooms.
const engine::GameDefinition& emptyRoomGame() {
    static const engine::GameDefinition game = [] {
        engine::GameDefinition g = realGame();
        g.rooms = {};
        engine::RoomDef room;
        room.name = "empty";
        g.rooms.add(room);
        return g;
    }();
    return game;
}

// A world as the headless runner makes it (no draw commands or records kept), started in the
// empty room or in the named room of the game.
struct BenchWorld {
    explicit BenchWorld(std::string_view room = {})
        : world(room.empty() ? emptyRoomGame() : realGame(), backEnds.services(), 1) {
        world.draw().setRecording(false);
        world.keepRecords(false);
        if (room.empty()) world.start();
        else world.start(realGame().rooms.find(room));
    }
    void clear() {
        for (auto* i : world.allInstances()) world.destroy(*i);
        world.runFrame();
    }
    engine::headless::HeadlessBackEnds backEnds{std::filesystem::temp_directory_path() / "starlane-bench", 1};
    engine::World world;
};

game::WavePlan plan(const engine::World& world) {
    return game::planWaves(game::loadSlotTable(game::slotTablePath(testing_support::sourceData().game)), world.kinds());
}

bool alwaysDud(engine::World&, const game::WavePlan::Group&) { return false; }

void BM_WaveAtTheCeiling(benchmark::State& state) {
    BenchWorld b;
    const auto wave = plan(b.world);
    const bool withFrame = state.range(0) != 0;
    std::size_t made = 0;
    for (auto _ : state) {
        made = game::layWave(b.world, wave, alwaysDud);
        if (withFrame) b.world.runFrame();
        state.PauseTiming();
        b.clear();
        state.ResumeTiming();
    }
    state.counters["made"] = static_cast<double>(made);
}
BENCHMARK(BM_WaveAtTheCeiling)->ArgName("with_frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TypicalWave(benchmark::State& state) {
    BenchWorld b;
    const auto wave = plan(b.world);
    double made = 0, waves = 0;
    for (auto _ : state) {
        made += static_cast<double>(game::layWave(b.world, wave));
        waves += 1;
        state.PauseTiming();
        b.clear();
        state.ResumeTiming();
    }
    state.counters["made"] = made / waves;
}
BENCHMARK(BM_TypicalWave)->Unit(benchmark::kMicrosecond);

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The endless room with ship two at weapon level 8 and a life that never runs out. Held still at
// (128, 384), the ship kills what stands in its line and the rest of the wave fires on for good;
// swept (the finger moves to another of six heights every 90 frames), it kills whole waves, so
// new waves keep coming.
class EndlessRound {
public:
    explicit EndlessRound(bool swept) : swept_(swept) {
        auto& world = b_.world;
        world.create("score", 512, 384);
        game::global(world, game::Global::life) = 1e15;
        game::global(world, game::Global::weaponLevel) = 8;
        world.create("spaceshiptwo", 128, 384);
        if (swept_) b_.backEnds.input.queue({{engine::InputEvent::Type::TouchDown, 0, 0, {200, 80}}});
    }
    void frame() {
        constexpr double kHeights[] = {80, 200, 330, 460, 600, 700};
        if (swept_ && frames_ % 90 == 0) {
            const double y = kHeights[(frames_ / 90) % 6];
            b_.backEnds.input.queue({{engine::InputEvent::Type::TouchMove, 0, 0, {200, y}}});
        }
        ++frames_;
        b_.world.runFrame();
    }
    engine::World& world() { return b_.world; }

private:
    BenchWorld b_{"rmextrar1"};
    bool swept_;
    std::uint64_t frames_ = 0;
};

void BM_SteadyRound(benchmark::State& state) {
    EndlessRound round(state.range(1) != 0);
    for (std::int64_t f = 0; f < state.range(0); ++f) round.frame();
    for (auto _ : state) round.frame();
    auto& world = round.world();
    state.counters["instances"] = static_cast<double>(world.instanceCount());
    state.counters["duds"] = static_cast<double>(world.count(world.kinds().require("object306")) +
                                                 world.count(world.kinds().require("object3061")));
    state.counters["points"] = game::global(world, game::Global::points);
    state.counters["rss_MB"] = residentMegabytes();
}
BENCHMARK(BM_SteadyRound)
    ->ArgNames({"after", "swept"})
    ->ArgsProduct({{0, 3600, 18000, 36000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
