/*
 * Keeps rooms in the order they are added and finds them by name; a room's id is its position in
 * that list, so both containers grow together.
 */
#include "engine/core/rooms.h"

#include <stdexcept>

namespace engine {

RoomId RoomOrder::add(RoomDef def) {
    if (byName_.count(def.name)) throw std::invalid_argument("room '" + def.name + "' given twice");
    const auto id = static_cast<RoomId>(rooms_.size());
    byName_.emplace(def.name, id);
    rooms_.push_back(std::move(def));
    return id;
}

RoomId RoomOrder::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

}  // namespace engine
