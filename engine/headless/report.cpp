#include "engine/headless/report.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace engine::headless {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

namespace {

std::string jsonValue(const Value& v) {
    if (const auto* d = std::get_if<double>(&v)) return jsonNumber(*d);
    return jsonString(std::get<std::string>(v));
}

template <class T, class F>
void list(std::ostringstream& out, const std::vector<T>& items, F&& each) {
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out << ',';
        each(items[i]);
    }
    out << ']';
}

// The current room's layers in the order made: depth and the picture names of its elements.
void writeLayers(std::ostringstream& out, const World& world) {
    out << ",\"layers\":";
    list(out, world.layers().all(), [&](const Layer& layer) {
        out << "{\"depth\":" << jsonNumber(layer.depth) << ",\"backgrounds\":";
        list(out, layer.backgrounds,
             [&](const BackgroundElement& e) { out << jsonString(world.assets().spriteName(e.sprite)); });
        out << '}';
    });
}

}  // namespace

std::string reportLine(World& world, std::span<const KindId> kinds, bool final) {
    std::ostringstream out;
    out << "{\"frame\":" << world.frame() << ",\"room\":" << jsonString(world.room().name)
        << ",\"room_index\":" << world.roomIndex();
    if (final) out << ",\"final\":true,\"running\":" << (world.running() ? "true" : "false");

    out << ",\"globals\":{";
    for (std::size_t i = 0; i < world.globals().size(); ++i) {
        if (i) out << ',';
        out << jsonString(world.globals().name(i)) << ':' << jsonNumber(world.globals().at(static_cast<int>(i)));
    }
    out << '}';

    std::map<std::string, std::pair<int, int>> counts;
    for (Instance* i : world.allInstances()) {
        auto& c = counts[std::string(world.kinds().name(i->kind()))];
        (i->active() ? c.first : c.second) += 1;
    }
    out << ",\"counts\":{";
    bool firstCount = true;
    for (const auto& [name, c] : counts) {
        if (!firstCount) out << ',';
        firstCount = false;
        out << jsonString(name) << ":[" << c.first << ',' << c.second << ']';
    }
    out << '}';

    out << ",\"instances\":{";
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (k) out << ',';
        out << jsonString(world.kinds().name(kinds[k])) << ':';
        list(out, world.instancesOf(kinds[k]), [&](Instance* i) {
            out << "{\"id\":" << i->id() << ",\"active\":" << (i->active() ? "true" : "false")
                << ",\"x\":" << jsonNumber(i->x) << ",\"y\":" << jsonNumber(i->y)
                << ",\"direction\":" << jsonNumber(i->direction()) << ",\"speed\":" << jsonNumber(i->speed())
                << ",\"sprite\":";
            if (i->sprite_index >= 0) out << jsonString(world.assets().spriteName(i->sprite_index));
            else out << "null";
            out << ",\"fields\":{";
            FieldList fields;
            i->fields(fields);
            bool firstField = true;
            for (const auto& f : fields.all()) {
                if (!firstField) out << ',';
                firstField = false;
                out << jsonString(f.name) << ':' << jsonValue(*World::getField(*i, f.name));
            }
            out << "}}";
        });
    }
    out << '}';

    writeLayers(out, world);

    out << ",\"sounds\":";
    list(out, world.takeSoundsPlayed(), [&](const std::string& s) { out << jsonString(s); });
    out << ",\"log\":";
    list(out, world.takeLogLines(), [&](const std::string& s) { out << jsonString(s); });
    out << ",\"rooms\":";
    list(out, world.takeRoomsEntered(), [&](RoomId r) { out << jsonString(world.rooms().get(r).name); });
    out << '}';
    return out.str();
}

}  // namespace engine::headless
