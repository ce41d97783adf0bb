// Scripts for headless runs (and the window, for smoke tests): one command per line,
// `FRAME COMMAND ARGS`, `#` starts a comment. Frames count from 1, the first frame of the first
// room; a command runs between frames, before frame FRAME, in file order. See docs/headless.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/headless/scripted_ads.h"

namespace engine::headless {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;  // "file:line: what is wrong"
};

struct ScriptCommand {
    enum class Type { Press, Release, Touch, Lift, Set, Create, Field, Goto, Answer, Report };
    Type type = Type::Press;
    std::uint64_t frame = 1;
    int line = 0;
    KeyCode code = 0;
    Point at;                   // touch, create
    std::string name;           // global, field name, room
    KindId kind = -1;           // create, field
    Value value;                // set, field
    RoomId room = -1;           // goto
    ValueMap answer;            // answer
    std::vector<KindId> kinds;  // report
};

struct Script {
    std::vector<ScriptCommand> commands;  // in file order
    std::uint64_t lastFrame() const;
};

// Reads and checks a script against the game: unknown commands, kinds, fields, globals and rooms,
// and bad numbers are errors that name the line.
Script parseScript(const std::filesystem::path& file, const GameDefinition& game);

// Plays a script into a world, frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script, ScriptedAdService* ads = nullptr);

    // Runs the world commands due before `frame` and returns that frame's input events.
    std::vector<InputEvent> beforeFrame(World& world, std::uint64_t frame);
    // The kinds of every report due after `frame`, one list per report command.
    std::vector<std::vector<KindId>> reportsAfter(std::uint64_t frame) const;
    std::uint64_t lastFrame() const { return script_.lastFrame(); }

private:
    Script script_;
    ScriptedAdService* ads_;
    std::size_t next_ = 0;
    bool touching_ = false;
    Point touchAt_;  // where the finger is, after the commands run so far
};

}  // namespace engine::headless
