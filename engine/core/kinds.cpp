#include "engine/core/kinds.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/instance.h"

namespace engine {

KindId KindTable::add(KindInfo info, std::optional<KindId> number) {
    if (byName_.count(info.name)) throw std::invalid_argument("kind '" + info.name + "' given twice");
    KindId id = number.value_or(-1);
    if (!number) {
        while (kinds_.count(nextFree_) || aliases_.count(nextFree_)) ++nextFree_;
        id = nextFree_++;
    } else if (id < 0 || kinds_.count(id) || aliases_.count(id)) {
        throw std::invalid_argument("kind '" + info.name + "': object number " + std::to_string(id) +
                                    " is taken or invalid");
    }
    if (!info.make) info.make = [] { return std::make_unique<Instance>(); };
    info.number = id;
    byName_.emplace(info.name, id);
    order_.push_back(id);
    maxNumber_ = std::max(maxNumber_, id);
    kinds_.emplace(id, std::move(info));
    return id;
}

void KindTable::alias(KindId number, KindId kind) {
    if (number < 0 || kinds_.count(number) || aliases_.count(number))
        throw std::invalid_argument("object number " + std::to_string(number) + " is taken or invalid");
    if (!kinds_.count(kind)) throw std::invalid_argument("alias of an unknown kind");
    aliases_.emplace(number, kind);
    maxNumber_ = std::max(maxNumber_, number);
}

KindId KindTable::resolve(KindId number) const {
    if (kinds_.count(number)) return number;
    auto it = aliases_.find(number);
    return it == aliases_.end() ? -1 : it->second;
}

void KindTable::collide(std::string_view self, std::string_view other) {
    auto& list = info(require(self)).collidesWith;
    const KindId o = require(other);
    if (std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
}

bool KindTable::has(KindId id) const { return resolve(id) >= 0; }

const KindInfo& KindTable::info(KindId id) const {
    const KindId k = resolve(id);
    if (k < 0) throw std::invalid_argument("unknown object number " + std::to_string(id));
    return kinds_.at(k);
}

KindInfo& KindTable::info(KindId id) {
    const KindId k = resolve(id);
    if (k < 0) throw std::invalid_argument("unknown object number " + std::to_string(id));
    return kinds_.at(k);
}

KindId KindTable::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

KindId KindTable::require(std::string_view name) const {
    const KindId id = find(name);
    if (id < 0) throw std::invalid_argument("unknown kind '" + std::string(name) + "'");
    return id;
}

}  // namespace engine
