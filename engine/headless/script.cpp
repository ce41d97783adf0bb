/*
 * Turns a script's text into commands sorted by frame, then plays them into a world. parseScript
 * checks each line against the game definition and stores field writes, answers and report kinds
 * in side tables that the commands reach by index. ScriptPlayer owns the result: beforeFrame moves
 * a cursor forward, changes the world directly and returns the input events, while reportsAfter
 * looks its frame up afresh. A caller runs beforeFrame, then the world's frame, then reportsAfter.
 */
#include "engine/headless/script.h"

#include <algorithm>

#include "engine/core/text_lines.h"

namespace engine::headless {

// The binary search needs commands in ascending frame order. With frames 1, 5, 5, 9, at(5) gives
// the middle two and at(6) an empty span. The span points into commands, so it holds only while
// that vector is unchanged.
std::span<const ScriptCommand> Script::at(std::uint64_t frame) const {
    const auto due = std::ranges::equal_range(commands, frame, {}, &ScriptCommand::frame);
    return {due.begin(), due.end()};
}

namespace {

// Holds references to parseScript's arguments and must not outlive them. Set line before checking
// each script line, because fail puts it in the message.
struct Parser {
    const std::filesystem::path& file;
    const GameDefinition& game;
    int line = 0;

    [[noreturn]] void fail(std::string_view message) const { throw ScriptError(where(file, line, message)); }

    double number(const std::string& word) const {
        auto v = parseReal(word);
        if (!v) fail("bad number '" + word + "'");
        return *v;
    }
    Value value(const std::string& word) const {
        // A lone quote is too short to be text, so it goes on to number and fails there.
        if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
        return number(word);
    }
    KindId kind(const std::string& word) const {
        const KindId k = game.kinds.find(word);
        if (k < 0) fail("unknown kind '" + word + "'");
        return k;
    }
    void args(const std::vector<std::string>& w, std::size_t count, std::string_view usage) const {
        // The frame and the command name are the extra two: `5 touch 10 20` has four words for a
        // count of 2.
        if (w.size() != count + 2) fail("usage: FRAME " + std::string(usage));
    }
};

}  // namespace

Script parseScript(const std::filesystem::path& file, const GameDefinition& game) {
    std::vector<TextLine> lines;
    try {
        lines = readTextLines(file);
    } catch (const std::runtime_error& e) {
        // runHeadless catches only ScriptError around parsing, so a read failure has to become one
        // to end with status 2.
        throw ScriptError(e.what());
    }
    Script script;
    Parser p{file, game};
    for (const auto& tl : lines) {
        p.line = tl.number;
        const auto& w = tl.words;
        if (w.size() < 2) p.fail("expected FRAME COMMAND");
        auto frame = parseWhole(w[0]);
        // Checked before the cast below, which would turn a negative frame into a huge unsigned
        // one.
        if (!frame || *frame < 1) p.fail("bad frame '" + w[0] + "' (frames count from 1)");
        ScriptCommand c;
        c.frame = static_cast<std::uint64_t>(*frame);
        c.line = tl.number;
        const std::string& cmd = w[1];
        if (cmd == "press" || cmd == "release") {
            p.args(w, 1, cmd + " CODE");
            auto code = parseWhole(w[2]);
            if (!code || *code < 0 || *code >= kKeyCodes) p.fail("bad key code '" + w[2] + "'");
            c.action = action::Key{static_cast<KeyCode>(*code), cmd == "press"};
        } else if (cmd == "touch") {
            p.args(w, 2, "touch X Y");
            c.action = action::Touch{{p.number(w[2]), p.number(w[3])}};
        } else if (cmd == "lift") {
            p.args(w, 0, "lift");
            c.action = action::Lift{};
        } else if (cmd == "set") {
            p.args(w, 2, "set GLOBAL VALUE");
            const auto global =
                std::find_if(game.globals.begin(), game.globals.end(), [&](const auto& g) { return g.first == w[2]; });
            if (global == game.globals.end()) p.fail("unknown global '" + w[2] + "'");
            // The slot is the position in game.globals, and beforeFrame uses it as an index into
            // world.globals(), so the two must keep the same order.
            c.action = action::SetGlobal{static_cast<int>(global - game.globals.begin()), p.number(w[3])};
        } else if (cmd == "create") {
            p.args(w, 3, "create KIND X Y");
            c.action = action::Create{p.kind(w[2]), {p.number(w[3]), p.number(w[4])}};
        } else if (cmd == "field") {
            p.args(w, 3, "field KIND NAME VALUE");
            const KindId kind = p.kind(w[2]);
            FieldWrite write{w[3], p.value(w[4])};
            // A fresh instance of the kind tells which fields it has and what each holds.
            const auto prototype = game.kinds.info(kind).make();
            const auto current = World::getField(*prototype, write.name);
            if (!current) p.fail("kind '" + w[2] + "' has no field '" + write.name + "'");
            // Compares which type each Value holds, so a quoted "5" for a numeric field is refused
            // before the run starts.
            if (current->index() != write.value.index())
                p.fail("field '" + write.name + "' takes " +
                       (std::holds_alternative<double>(*current) ? "a number" : "\"quoted text\""));
            // The table's size before the push is the index the new write will get, so this line
            // must stay ahead of the push_back. Answers below follow the same order.
            c.action = action::SetField{kind, static_cast<std::uint32_t>(script.fieldWrites.size())};
            script.fieldWrites.push_back(std::move(write));
        } else if (cmd == "goto") {
            p.args(w, 1, "goto ROOM");
            const RoomId room = game.rooms.find(w[2]);
            if (room < 0) p.fail("unknown room '" + w[2] + "'");
            c.action = action::Goto{room};
        } else if (cmd == "answer") {
            if (w.size() < 3) p.fail("usage: FRAME answer KEY=VALUE ...");
            ValueMap answer;
            for (std::size_t i = 2; i < w.size(); ++i) {
                // Splits at the first equals sign, so `a=b=c` gives key a with text b=c; a word
                // that starts with the sign has no key and is refused.
                const auto eq = w[i].find('=');
                if (eq == std::string::npos || eq == 0) p.fail("expected KEY=VALUE, got '" + w[i] + "'");
                const std::string text = w[i].substr(eq + 1);
                auto number = parseReal(text);
                // A number is tried first, and other bare text gets quotes that p.value strips
                // again: 5 becomes a number, abc becomes text, and a quoted "5" stays text. Text
                // that opens with a quote but does not close it fails.
                Value v = number ? Value{*number}
                                 : p.value(text.size() >= 2 && text.front() == '"' ? text : '"' + text + '"');
                answer.replace(w[i].substr(0, eq), std::move(v));
            }
            c.action = action::Answer{static_cast<std::uint32_t>(script.answers.size())};
            script.answers.push_back(std::move(answer));
        } else if (cmd == "report") {
            // Taken before the loop appends: with three kinds already stored, `10 report a b` gets
            // first 3 and count 2.
            action::Report report{static_cast<std::uint32_t>(script.reportKinds.size()),
                                  static_cast<std::uint32_t>(w.size() - 2)};
            for (std::size_t i = 2; i < w.size(); ++i) script.reportKinds.push_back(p.kind(w[i]));
            c.action = report;
        } else {
            p.fail("unknown command '" + cmd + "'");
        }
        script.commands.push_back(c);
    }
    // The sort must be stable to keep file order within a frame, so a touch written above a lift
    // still comes first.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return script;
}

// The service is not owned and must outlive the player; it may be null.
ScriptPlayer::ScriptPlayer(Script script, ScriptedAdService* ads) : script_(std::move(script)), ads_(ads) {}

std::vector<InputEvent> ScriptPlayer::beforeFrame(World& world, std::uint64_t frame) {
    std::vector<InputEvent> events;
    const auto& commands = script_.commands;
    // next_ never goes back, so a command runs once, and the <= catches up on frames the caller
    // skipped. World changes happen here at once while input waits for the caller, so a press
    // written above a set on the same frame is still delivered after it.
    for (; next_ < commands.size() && commands[next_].frame <= frame; ++next_) {
        const ScriptCommand& c = commands[next_];
        const auto where = [&] { return "script line " + std::to_string(c.line) + ": "; };
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<A, action::Key>) {
                    events.push_back({a.down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, a.code, 0, {}});
                } else if constexpr (std::is_same_v<A, action::Touch>) {
                    // One command serves both events: touch, touch, lift gives a down, a move, and
                    // an up at the second point.
                    events.push_back(
                        {touching_ ? InputEvent::Type::TouchMove : InputEvent::Type::TouchDown, 0, 0, a.at});
                    touching_ = true;
                    touchAt_ = a.at;
                } else if constexpr (std::is_same_v<A, action::Lift>) {
                    // A lift has no coordinates, so it reuses the last touch point; with no finger
                    // down it sends nothing.
                    if (touching_) events.push_back({InputEvent::Type::TouchUp, 0, 0, touchAt_});
                    touching_ = false;
                } else if constexpr (std::is_same_v<A, action::SetGlobal>) {
                    world.globals().at(a.slot) = a.value;
                } else if constexpr (std::is_same_v<A, action::Create>) {
                    world.create(a.kind, a.at.x, a.at.y);
                } else if constexpr (std::is_same_v<A, action::SetField>) {
                    const FieldWrite& write = script_.fieldWrites[a.write];
                    // If the kind has no instances, nothing is written or logged. A refused write
                    // is logged and the run goes on.
                    for (Instance* i : world.instancesOf(a.kind))
                        if (!World::setField(*i, write.name, write.value))
                            world.log(where() + "field '" + write.name + "' not set");
                } else if constexpr (std::is_same_v<A, action::Goto>) {
                    world.gotoRoom(a.room);
                } else if constexpr (std::is_same_v<A, action::Answer>) {
                    if (ads_) ads_->queueAnswer(script_.answers[a.answer]);
                    else world.log(where() + "no scripted ad service, answer ignored");
                }
            },
            c.action);
    }
    return events;
}

// Does not use next_, so it can be repeated for a frame but does not catch up on skipped ones. A
// report without kinds still adds an empty span, which gives the caller its report line. The spans
// point into script_ and need the player alive.
std::vector<std::span<const KindId>> ScriptPlayer::reportsAfter(std::uint64_t frame) const {
    std::vector<std::span<const KindId>> out;
    for (const ScriptCommand& c : script_.at(frame))
        if (const auto* report = std::get_if<action::Report>(&c.action))
            out.push_back(std::span(script_.reportKinds).subspan(report->first, report->count));
    return out;
}

}  // namespace engine::headless
