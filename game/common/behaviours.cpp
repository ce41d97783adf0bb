/*
 * Holds at most one factory per kind name: a second for the same kind throws, and looking up a
 * kind without one gives null.
 */
#include "game/common/behaviours.h"

#include <stdexcept>

namespace game {

void Behaviours::set(const std::string& kind, Factory make) {
    if (!factories_.emplace(kind, std::move(make)).second)
        throw std::invalid_argument("behaviour given twice for kind " + kind);
}

const Behaviours::Factory* Behaviours::find(std::string_view kind) const {
    auto it = factories_.find(std::string(kind));
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace game
