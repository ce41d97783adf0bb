// Rooms and the room order. A room's set-up lists the instances placed at its start (in order, each
// with creation values written after its Create), the kinds carried in from the room being left,
// and its size and base colour. The run block holds the run-wide instances, made once per run in
// the first room before its own placements and always carried.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/types.h"

namespace engine {

struct PlacementDef {
    KindId kind = -1;
    double x = 0;
    double y = 0;
    std::vector<std::pair<std::string, Value>> values;  // creation values, in written order
    std::string source;                                 // "file:line", for messages
};

struct RoomDef {
    std::string name;
    double width = kCanvas.width;
    double height = kCanvas.height;
    Colour colour = kBlack;
    std::vector<KindId> carry;
    std::vector<PlacementDef> placements;
};

class RoomOrder {
public:
    RoomId add(RoomDef def);                   // a repeated name throws std::invalid_argument
    RoomId find(std::string_view name) const;  // -1 when unknown
    const RoomDef& get(RoomId id) const { return rooms_.at(static_cast<std::size_t>(id)); }
    RoomDef& get(RoomId id) { return rooms_.at(static_cast<std::size_t>(id)); }
    int size() const { return static_cast<int>(rooms_.size()); }

    std::vector<PlacementDef> runWide;

private:
    std::vector<RoomDef> rooms_;
    std::unordered_map<std::string, RoomId> byName_;
};

}  // namespace engine
