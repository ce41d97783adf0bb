// Scripts for headless runs (and the window, for smoke tests): one command per line,
// `FRAME COMMAND ARGS`, `#` starts a comment. Frames count from 1, the first frame of the first
// room; a command runs between frames, before frame FRAME, in file order. See docs/headless.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/headless/scripted_ads.h"

namespace engine::headless {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;  // "file:line: what is wrong"
};

// What one script line does. Text, answers and kind lists live in the script's tables, so a
// parsed line costs a few tens of bytes however long the script is.
namespace action {
struct Key {
    KeyCode code = 0;
    bool down = true;
};
struct Touch {
    Point at;
};
struct Lift {};
struct SetGlobal {
    int slot = 0;
    double value = 0;
};
struct Create {
    KindId kind = -1;
    Point at;
};
struct SetField {
    KindId kind = -1;
    std::uint32_t write = 0;  // index into Script::fieldWrites
};
struct Goto {
    RoomId room = -1;
};
struct Answer {
    std::uint32_t answer = 0;  // index into Script::answers
};
struct Report {
    std::uint32_t first = 0;  // the kinds are Script::reportKinds[first, first + count)
    std::uint32_t count = 0;
};
}  // namespace action

struct ScriptCommand {
    std::uint64_t frame = 1;
    int line = 0;
    std::variant<action::Key, action::Touch, action::Lift, action::SetGlobal, action::Create, action::SetField,
                 action::Goto, action::Answer, action::Report>
        action;
};

struct FieldWrite {
    std::string name;
    Value value;
};

struct Script {
    std::vector<ScriptCommand> commands;  // frames ascending, file order within a frame
    std::vector<FieldWrite> fieldWrites;
    std::vector<ValueMap> answers;
    std::vector<KindId> reportKinds;

    std::uint64_t lastFrame() const { return commands.empty() ? 0 : commands.back().frame; }
    // The commands due before `frame`, found by frame.
    std::span<const ScriptCommand> at(std::uint64_t frame) const;
};

// Reads and checks a script against the game: unknown commands, kinds, fields, globals and rooms,
// and bad numbers are errors that name the line.
Script parseScript(const std::filesystem::path& file, const GameDefinition& game);

// Plays a script into a world, frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script, ScriptedAdService* ads = nullptr);

    // Runs the world commands due before `frame` (and any earlier ones not run yet) and returns
    // that frame's input events.
    std::vector<InputEvent> beforeFrame(World& world, std::uint64_t frame);
    // The kinds of every report due after `frame`, one list per report command.
    std::vector<std::span<const KindId>> reportsAfter(std::uint64_t frame) const;
    std::uint64_t lastFrame() const { return script_.lastFrame(); }

private:
    Script script_;
    ScriptedAdService* ads_;
    std::size_t next_ = 0;
    bool touching_ = false;
    Point touchAt_;  // where the finger is, after the commands run so far
};

}  // namespace engine::headless
