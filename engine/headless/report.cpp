#include "engine/headless/report.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace engine::headless {

namespace {

// Keys keep the order they are added in.
using Json = nlohmann::ordered_json;

// Numbers are written in their shortest exact form (std::to_chars), null when not finite; the
// library's own form would turn 1e+05 into 100000.0. Strings, and so every byte of them, go through
// the library, which replaces what is not UTF-8.
void write(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ',';
            first = false;
            write(Json(key), out);
            out += ':';
            write(item, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            write(value[i], out);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            out += "null";
            break;
        }
        char buf[32];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number);
        out.append(buf, end);
        break;
    }
    default: out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

Json fieldValue(const Value& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return std::get<std::string>(v);
}

Json instance(World& world, Instance& i) {
    Json fields = Json::object();
    FieldList list;
    i.fields(list);
    for (const auto& f : list.all()) fields[f.name] = fieldValue(*World::getField(i, f.name));
    return {{"id", i.id()},
            {"active", i.active()},
            {"x", i.x},
            {"y", i.y},
            {"direction", i.direction()},
            {"speed", i.speed()},
            {"sprite", i.sprite_index >= 0 ? Json(world.assets().spriteName(i.sprite_index)) : Json()},
            {"fields", std::move(fields)}};
}

// An advertising call as an array: its name, then its arguments.
Json adCall(const ScriptedAdService::Call& call) {
    Json out = Json::array({call.name});
    for (const Value& arg : call.args) out.push_back(fieldValue(arg));
    return out;
}

// The current room's layers in the order made: depth and the picture names of its elements.
Json layers(const World& world) {
    Json all = Json::array();
    for (const Layer& layer : world.layers().all()) {
        Json pictures = Json::array();
        for (const BackgroundElement& e : layer.backgrounds) pictures.push_back(world.assets().spriteName(e.sprite));
        all.push_back({{"depth", layer.depth}, {"backgrounds", std::move(pictures)}});
    }
    return all;
}

// The report's keys, in the order they are written.
Json report(World& world, std::span<const KindId> kinds, bool final, std::span<const ScriptedAdService::Call> adCalls) {
    Json r = Json::object();
    r["frame"] = world.frame();
    r["room"] = world.room().name;
    r["room_index"] = world.roomIndex();
    if (final) {
        r["final"] = true;
        r["running"] = world.running();
    }

    Json& globals = r["globals"] = Json::object();
    for (std::size_t g = 0; g < world.globals().size(); ++g)
        globals[world.globals().name(g)] = world.globals().at(static_cast<int>(g));

    std::map<std::string, std::pair<int, int>> counts;  // by name: active, deactivated
    for (Instance* i : world.allInstances()) {
        auto& c = counts[std::string(world.kinds().name(i->kind()))];
        (i->active() ? c.first : c.second) += 1;
    }
    Json& countsByName = r["counts"] = Json::object();
    for (const auto& [name, c] : counts) countsByName[name] = {c.first, c.second};

    Json& instances = r["instances"] = Json::object();
    for (const KindId k : kinds) {
        Json& list = instances[world.kinds().name(k)] = Json::array();
        for (Instance* i : world.instancesOf(k)) list.push_back(instance(world, *i));
    }

    r["layers"] = layers(world);

    // Each take starts its record afresh, so what was dropped is read first; it leads the log.
    const World::RecordsDropped dropped = world.recordsDropped();
    r["sounds"] = world.takeSoundsPlayed();
    r["sounds_stopped"] = world.takeSoundsStopped();
    Json& log = r["log"] = Json::array();
    const std::pair<std::size_t, const char*> overBound[] = {{dropped.sounds, "sounds"},
                                                             {dropped.soundsStopped, "sound stops"},
                                                             {dropped.logLines, "log lines"},
                                                             {dropped.rooms, "rooms entered"}};
    for (const auto& [count, what] : overBound)
        if (count) log.push_back(notKept(count, what));
    for (std::string& line : world.takeLogLines()) log.push_back(std::move(line));
    Json& rooms = r["rooms"] = Json::array();
    for (const RoomId room : world.takeRoomsEntered()) rooms.push_back(world.rooms().get(room).name);
    Json& calls = r["ad_calls"] = Json::array();
    for (const auto& call : adCalls) calls.push_back(adCall(call));
    return r;
}

}  // namespace

std::string notKept(std::size_t count, std::string_view what) {
    return std::to_string(count) + " earlier " + std::string(what) + " not kept (" +
           std::to_string(BoundedRecord<std::string>::kLimit) + " are kept between reports)";
}

std::string reportLine(World& world, std::span<const KindId> kinds, bool final,
                       std::span<const ScriptedAdService::Call> adCalls) {
    std::string line;
    write(report(world, kinds, final, adCalls), line);
    return line;
}

}  // namespace engine::headless
