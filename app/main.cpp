// starlane: the game in a window, or headless for tests, bots and benchmarks.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "engine/core/random.h"
#include "engine/headless/runner.h"
#include "game/starlane.h"

#ifdef STARLANE_HAVE_SDL
#include "engine/sdl/desktop.h"
#endif

namespace {

// This program's own file: the link the system keeps for it, else argv[0] (made absolute).
std::filesystem::path executablePath(const char* argv0) {
    // The error_code overload reports failure instead of throwing, so where /proc is absent the
    // read just falls through to argv[0], which is resolved against the current directory.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self;
    return std::filesystem::absolute(argv0, error);
}

// Exit status 2 marks a run refused for its options or settings, while main returns 1 when the
// game definition throws.
int fail(const std::string& message) {
    std::cerr << "starlane: " << message << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) return fail(*error);
    const auto& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }

    // Declared outside the try so it outlives it: the room lookup and both runners use it. It must
    // be built before --room can be checked, since the names are in its rooms.
    engine::GameDefinition game;
    try {
        game = game::makeDefinition(game::findData(executablePath(argv[0])), !options.headless);
    } catch (const std::exception& e) {
        std::cerr << "starlane: cannot start: " << e.what() << '\n';
        return 1;
    }

    // Stays empty when no room was asked for, which is distinct from the negative id that find
    // gives for an unknown name.
    std::optional<engine::RoomId> firstRoom;
    if (options.room) {
        firstRoom = game.rooms.find(*options.room);
        if (*firstRoom < 0) return fail("unknown room '" + *options.room + "'");
    }
    // Presence decides, not value, so --seed 0 is honoured as a seed of 0.
    const std::uint64_t seed = options.seed.value_or(engine::SeedSequence::entropy());
    const auto dataDir = options.dataDir ? options.dataDir : engine::defaultDataFolder();
    if (!dataDir) return fail("no per-user data folder (neither XDG_DATA_HOME nor HOME is set); give --data-dir");

    // Both live until main returns because the runners get only a pointer to the stream. A null
    // pointer means that no report was asked for.
    std::ofstream reportFile;
    std::ostream* report = nullptr;
    if (options.report) {
        if (*options.report == "-") {
            report = &std::cout;
        } else {
            // Opening empties an existing file, and doing it before the run makes an unwritable
            // path fail before any frame is played.
            reportFile.open(*options.report);
            if (!reportFile) return fail("cannot write the report file '" + *options.report + "'");
            report = &reportFile;
        }
    }
    if (options.headless) {
        return engine::headless::runHeadless(game, {seed, *dataDir, firstRoom, options.frames, options.script, report},
                                             std::cerr);
    }
#ifdef STARLANE_HAVE_SDL
    engine::sdl::DesktopOptions desktop;
    desktop.fullscreen = options.fullscreen;
    desktop.mute = options.mute;
    desktop.dataDir = *dataDir;
    desktop.firstRoom = firstRoom;
    desktop.seed = seed;
    desktop.script = options.script;
    desktop.screenshot = options.screenshot;
    desktop.frames = options.frames;
    desktop.report = report;
    desktop.mapKey = game.mapKey;
    return engine::sdl::runDesktop(game, desktop);
#else
    return fail("this build has no window; run with --headless");
#endif
}
