/*
 * Registers kinds and finds them again by number or name. A number is looked up in two steps:
 * resolved_ turns it into the number of a kind, following an alias, and slots_ turns that into a
 * place in infos_. Both add() and alias() check a number before enter() writes it. Kinds must be
 * added before an alias or a collision can refer to them.
 */
#include "engine/core/kinds.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/instance.h"

namespace engine {

// Aliases count as taken too, so automatic numbering steps over them.
bool KindTable::taken(KindId number) const {
    return number >= 0 && static_cast<std::size_t>(number) < resolved_.size() &&
           resolved_[static_cast<std::size_t>(number)] >= 0;
}

// Does no range check: a negative number would turn into a huge index, so callers rule it out
// first.
void KindTable::enter(KindId number, KindId kind) {
    const auto n = static_cast<std::size_t>(number);
    if (n >= resolved_.size()) resolved_.resize(n + 1, -1);
    resolved_[n] = kind;
}

KindId KindTable::add(KindInfo info, std::optional<KindId> number) {
    if (byName_.count(info.name)) throw std::invalid_argument("kind '" + info.name + "' given twice");
    KindId id = number.value_or(-1);
    if (!number) {
        while (taken(nextFree_)) ++nextFree_;
        // If 1000 was given explicitly, the first kind without a number gets 1001.
        id = nextFree_++;
    } else if (id < 0 || id > kMaxNumber || taken(id)) {
        throw std::invalid_argument("kind '" + info.name + "': object number " + std::to_string(id) +
                                    " is taken or invalid");
    }
    if (!info.make) info.make = [] { return std::make_unique<Instance>(); };
    info.number = id;
    byName_.emplace(info.name, id);
    order_.push_back(id);
    maxNumber_ = std::max(maxNumber_, id);
    enter(id, id);
    // Has to follow enter(), which may have lengthened resolved_ to make room for this id.
    slots_.resize(resolved_.size(), -1);
    // The size before the push below is the index the new entry will get.
    slots_[static_cast<std::size_t>(id)] = static_cast<int>(infos_.size());
    infos_.push_back(std::move(info));
    return id;
}

void KindTable::alias(KindId number, KindId kind) {
    if (number < 0 || number > kMaxNumber || taken(number))
        throw std::invalid_argument("object number " + std::to_string(number) + " is taken or invalid");
    // The target must be a kind in its own right, not another alias, so one step in resolved_ is
    // enough.
    if (!taken(kind) || resolve(kind) != kind) throw std::invalid_argument("alias of an unknown kind");
    enter(number, kind);
    maxNumber_ = std::max(maxNumber_, number);
}

void KindTable::collide(std::string_view self, std::string_view other) {
    auto& list = info(require(self)).collidesWith;
    const KindId o = require(other);
    // One direction only: the other kind's list is untouched. Repeating a declaration changes
    // nothing.
    if (std::find(list.begin(), list.end(), o) == list.end()) list.push_back(o);
}

bool KindTable::has(KindId id) const { return resolve(id) >= 0; }

const KindInfo& KindTable::info(KindId id) const {
    const KindId k = resolve(id);
    if (k < 0) throw std::invalid_argument("unknown object number " + std::to_string(id));
    // slots_ is indexed by the resolved kind, since an alias number may lie beyond its end.
    return infos_[static_cast<std::size_t>(slots_[static_cast<std::size_t>(k)])];
}

// Casting const away is allowed because this overload runs only on a table that is not const
// itself.
KindInfo& KindTable::info(KindId id) { return const_cast<KindInfo&>(std::as_const(*this).info(id)); }

KindId KindTable::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

KindId KindTable::require(std::string_view name) const {
    const KindId id = find(name);
    if (id < 0) throw std::invalid_argument("unknown kind '" + std::string(name) + "'");
    return id;
}

}  // namespace engine
