// Saving and loading the protected map file through the real disk (every save fsyncs the file
// and its folder), and the encoding alone, for a one-key map and a 1000-key map.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/storage.h"
#include "support/temp_folder.h"

namespace {

// Encoding and decoding must share this key, so it is kept in one place for all four benchmarks.
constexpr std::uint64_t kKey = 0x5eed'c0de'1234'abcdULL;

engine::ValueMap mapOf(std::int64_t keys) {
    engine::ValueMap map;
    for (std::int64_t i = 0; i < keys; ++i) map.add("key" + std::to_string(i), 1.1111111111111111e24 + double(i));
    return map;
}

// The map is built before the loop, so only saving is timed. Every pass writes the same name, so
// from the second one on a file is already there. A true result from saveMap means failure.
void saveMapToDisk(benchmark::State& state) {
    testing_support::TempFolder folder;
    engine::DiskFileSystem disk;
    engine::Files files(folder.path(), disk, kKey);
    const auto map = mapOf(state.range(0));
    for (auto _ : state) {
        if (files.saveMap(map, "state.dat")) state.SkipWithError("save failed");
    }
}
BENCHMARK(saveMapToDisk)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One save before the loop supplies the file that every pass reads, so its cost stays out of the
// figure.
void loadMapFromDisk(benchmark::State& state) {
    testing_support::TempFolder folder;
    engine::DiskFileSystem disk;
    engine::Files files(folder.path(), disk, kKey);
    if (files.saveMap(mapOf(state.range(0)), "state.dat")) state.SkipWithError("save failed");
    for (auto _ : state) {
        auto loaded = files.loadMap("state.dat");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(loadMapFromDisk)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Touches no disk: set beside saveMapToDisk for the same key count, it shows how much of a save is
// spent on files.
void encodeMap(benchmark::State& state) {
    const auto map = mapOf(state.range(0));
    for (auto _ : state) {
        auto bytes = engine::protected_format::encode(map, kKey);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(encodeMap)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The bytes are encoded once, untimed, and decoded afresh in each pass; DoNotOptimize keeps the
// unused result from being optimised away.
void decodeMap(benchmark::State& state) {
    const auto bytes = engine::protected_format::encode(mapOf(state.range(0)), kKey);
    for (auto _ : state) {
        auto map = engine::protected_format::decode(bytes, kKey);
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(decodeMap)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
