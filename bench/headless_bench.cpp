// A headless run of 20,000 frames of an empty room driven by a long script (ten commands a frame),
// with reports (one every thousand frames) or without: the script is played and its reports found
// by frame, so the run should cost about the same either way, and each parsed line only tens of
// bytes. The room is empty so that the figure is the runner's own.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/headless/runner.h"
#include "engine/headless/script.h"
#include "support/temp_folder.h"

namespace {

constexpr int kFrames = 20000;
constexpr int kPerFrame = 10;

engine::GameDefinition emptyRoom() {
    engine::GameDefinition g;
    engine::RoomDef room;
    room.name = "empty";
    g.rooms.add(room);
    g.globals = {{"points", 0}};
    return g;
}

void BM_HeadlessLongScript(benchmark::State& state) {
    const bool reports = state.range(0) != 0;
    const engine::GameDefinition game = emptyRoom();
    testing_support::TempFolder folder;
    const auto script = folder.path() / "script.txt";
    {
        std::ofstream out(script);
        for (int f = 1; f <= kFrames; ++f) {
            for (int i = 0; i < kPerFrame; ++i) out << f << " set points " << i << '\n';
            if (reports && f % 1000 == 0) out << f << " report\n";
        }
    }
    for (auto _ : state) {
        std::ostringstream report, errors;
        engine::headless::HeadlessOptions o;
        o.seed = 1;
        o.dataDir = folder.path();
        o.script = script;
        if (reports) o.report = &report;
        if (engine::headless::runHeadless(game, o, errors) != 0) state.SkipWithError(errors.str().c_str());
    }
    state.counters["lines"] = kFrames * kPerFrame;
    state.counters["bytes_per_command"] = sizeof(engine::headless::ScriptCommand);
}
BENCHMARK(BM_HeadlessLongScript)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
