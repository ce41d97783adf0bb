#include "engine/headless/runner.h"

#include "engine/headless/report.h"
#include "engine/headless/script.h"
#include "engine/headless/services.h"

namespace engine::headless {

int runHeadless(const GameDefinition& game, const HeadlessOptions& options, std::ostream& errors) {
    Script script;
    if (options.script) {
        try {
            script = parseScript(*options.script, game);
        } catch (const ScriptError& e) {
            errors << "starlane: " << e.what() << '\n';
            return 2;
        }
    }
    const std::uint64_t frames = options.frames.value_or(options.script ? script.lastFrame() : 60);

    HeadlessBackEnds backEnds(options.dataDir, game.mapKey);
    World world(game, backEnds.services(), options.seed);
    world.draw().setRecording(false);
    world.keepRecords(options.report != nullptr);  // only a report takes them
    ScriptPlayer player(std::move(script), &backEnds.ads);
    // The advertising calls for a report; the log tells of those dropped over the bound.
    const auto adCalls = [&] {
        if (const std::size_t dropped = backEnds.ads.callsDropped()) world.log(notKept(dropped, "ad calls"));
        return backEnds.ads.takeCalls();
    };

    // A failure inside the game ends the run with a message, as in the window.
    try {
        world.start(options.firstRoom);
        for (std::uint64_t frame = 1; frame <= frames && world.running(); ++frame) {
            backEnds.input.queue(player.beforeFrame(world, frame));
            world.runFrame();
            if (!options.report) {
                backEnds.ads.takeCalls();  // nobody reads them, so a long run does not pile them up
                continue;
            }
            for (const auto& kinds : player.reportsAfter(frame))
                *options.report << reportLine(world, kinds, false, adCalls()) << '\n';
        }
    } catch (const std::exception& e) {
        if (options.report) *options.report << std::flush;
        errors << "starlane: frame " << world.frame() << ": " << e.what() << '\n';
        return 1;
    }
    if (options.report) *options.report << reportLine(world, {}, true, adCalls()) << '\n' << std::flush;
    return 0;
}

}  // namespace engine::headless
