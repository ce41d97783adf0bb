#include "engine/headless/script.h"

#include <algorithm>

#include "engine/core/text_lines.h"

namespace engine::headless {

std::uint64_t Script::lastFrame() const {
    std::uint64_t last = 0;
    for (const auto& c : commands) last = std::max(last, c.frame);
    return last;
}

namespace {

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
        if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
        return number(word);
    }
    KindId kind(const std::string& word) const {
        const KindId k = game.kinds.find(word);
        if (k < 0) fail("unknown kind '" + word + "'");
        return k;
    }
    void args(const std::vector<std::string>& w, std::size_t count, std::string_view usage) const {
        if (w.size() != count + 2) fail("usage: FRAME " + std::string(usage));
    }
};

}  // namespace

Script parseScript(const std::filesystem::path& file, const GameDefinition& game) {
    std::vector<TextLine> lines;
    try {
        lines = readTextLines(file);
    } catch (const std::runtime_error& e) {
        throw ScriptError(e.what());
    }
    Script script;
    Parser p{file, game};
    for (const auto& tl : lines) {
        p.line = tl.number;
        const auto& w = tl.words;
        if (w.size() < 2) p.fail("expected FRAME COMMAND");
        auto frame = parseWhole(w[0]);
        if (!frame || *frame < 1) p.fail("bad frame '" + w[0] + "' (frames count from 1)");
        ScriptCommand c;
        c.frame = static_cast<std::uint64_t>(*frame);
        c.line = tl.number;
        const std::string& cmd = w[1];
        if (cmd == "press" || cmd == "release") {
            p.args(w, 1, cmd + " CODE");
            auto code = parseWhole(w[2]);
            if (!code || *code < 0 || *code >= kKeyCodes) p.fail("bad key code '" + w[2] + "'");
            c.type = cmd == "press" ? ScriptCommand::Type::Press : ScriptCommand::Type::Release;
            c.code = static_cast<KeyCode>(*code);
        } else if (cmd == "touch") {
            p.args(w, 2, "touch X Y");
            c.type = ScriptCommand::Type::Touch;
            c.at = {p.number(w[2]), p.number(w[3])};
        } else if (cmd == "lift") {
            p.args(w, 0, "lift");
            c.type = ScriptCommand::Type::Lift;
        } else if (cmd == "set") {
            p.args(w, 2, "set GLOBAL VALUE");
            if (std::none_of(game.globals.begin(), game.globals.end(), [&](const auto& g) { return g.first == w[2]; }))
                p.fail("unknown global '" + w[2] + "'");
            c.type = ScriptCommand::Type::Set;
            c.name = w[2];
            c.value = p.number(w[3]);
        } else if (cmd == "create") {
            p.args(w, 3, "create KIND X Y");
            c.type = ScriptCommand::Type::Create;
            c.kind = p.kind(w[2]);
            c.at = {p.number(w[3]), p.number(w[4])};
        } else if (cmd == "field") {
            p.args(w, 3, "field KIND NAME VALUE");
            c.type = ScriptCommand::Type::Field;
            c.kind = p.kind(w[2]);
            c.name = w[3];
            c.value = p.value(w[4]);
            // A fresh instance of the kind tells which fields it has and what each holds.
            const auto prototype = game.kinds.info(c.kind).make();
            const auto current = World::getField(*prototype, c.name);
            if (!current) p.fail("kind '" + w[2] + "' has no field '" + c.name + "'");
            if (current->index() != c.value.index())
                p.fail("field '" + c.name + "' takes " +
                       (std::holds_alternative<double>(*current) ? "a number" : "\"quoted text\""));
        } else if (cmd == "goto") {
            p.args(w, 1, "goto ROOM");
            c.type = ScriptCommand::Type::Goto;
            c.room = game.rooms.find(w[2]);
            if (c.room < 0) p.fail("unknown room '" + w[2] + "'");
        } else if (cmd == "answer") {
            if (w.size() < 3) p.fail("usage: FRAME answer KEY=VALUE ...");
            c.type = ScriptCommand::Type::Answer;
            for (std::size_t i = 2; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                if (eq == std::string::npos || eq == 0) p.fail("expected KEY=VALUE, got '" + w[i] + "'");
                const std::string text = w[i].substr(eq + 1);
                auto number = parseReal(text);
                Value v = number ? Value{*number} : p.value(text.size() >= 2 && text.front() == '"' ? text : '"' + text + '"');
                c.answer.replace(w[i].substr(0, eq), std::move(v));
            }
        } else if (cmd == "report") {
            c.type = ScriptCommand::Type::Report;
            for (std::size_t i = 2; i < w.size(); ++i) c.kinds.push_back(p.kind(w[i]));
        } else {
            p.fail("unknown command '" + cmd + "'");
        }
        script.commands.push_back(std::move(c));
    }
    // File order within a frame; frames ascending.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return script;
}

ScriptPlayer::ScriptPlayer(Script script, ScriptedAdService* ads) : script_(std::move(script)), ads_(ads) {}

std::vector<InputEvent> ScriptPlayer::beforeFrame(World& world, std::uint64_t frame) {
    std::vector<InputEvent> events;
    while (next_ < script_.commands.size() && script_.commands[next_].frame <= frame) {
        const ScriptCommand& c = script_.commands[next_++];
        switch (c.type) {
        case ScriptCommand::Type::Press: events.push_back({InputEvent::Type::KeyDown, c.code, 0, {}}); break;
        case ScriptCommand::Type::Release: events.push_back({InputEvent::Type::KeyUp, c.code, 0, {}}); break;
        case ScriptCommand::Type::Touch:
            events.push_back({touching_ ? InputEvent::Type::TouchMove : InputEvent::Type::TouchDown, 0, 0, c.at});
            touching_ = true;
            touchAt_ = c.at;
            break;
        case ScriptCommand::Type::Lift:
            if (touching_) events.push_back({InputEvent::Type::TouchUp, 0, 0, touchAt_});
            touching_ = false;
            break;
        case ScriptCommand::Type::Set:
            if (double* g = world.globals().find(c.name)) *g = std::get<double>(c.value);
            break;
        case ScriptCommand::Type::Create: world.create(c.kind, c.at.x, c.at.y); break;
        case ScriptCommand::Type::Field:
            for (Instance* i : world.instancesOf(c.kind))
                if (!World::setField(*i, c.name, c.value))
                    world.log("script line " + std::to_string(c.line) + ": field '" + c.name + "' not set");
            break;
        case ScriptCommand::Type::Goto: world.gotoRoom(c.room); break;
        case ScriptCommand::Type::Answer:
            if (ads_) ads_->queueAnswer(c.answer);
            else world.log("script line " + std::to_string(c.line) + ": no scripted ad service, answer ignored");
            break;
        case ScriptCommand::Type::Report: break;
        }
    }
    return events;
}

std::vector<std::vector<KindId>> ScriptPlayer::reportsAfter(std::uint64_t frame) const {
    std::vector<std::vector<KindId>> out;
    for (const auto& c : script_.commands)
        if (c.type == ScriptCommand::Type::Report && c.frame == frame) out.push_back(c.kinds);
    return out;
}

}  // namespace engine::headless
