// Object kinds: the game's classes. Each has a name, an object number, a default sprite and
// depth, a factory that makes its instances, and the kinds it has collision handlers for.
// A kind's parent, where it has one, is a C++ base class: inheritance of handlers only; queries by
// kind match the exact kind.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/types.h"

namespace engine {

class Instance;

struct KindInfo {
    std::string name;
    KindId number = -1;
    std::string sprite;  // default sprite name; empty for none
    double depth = 0;
    std::function<std::unique_ptr<Instance>()> make;
    std::vector<KindId> collidesWith;  // kinds this kind handles collisions with
};

class KindTable {
public:
    // Adds a kind. Without a number it gets the next free one from kFirstFreeNumber on.
    // A repeated name or number throws std::invalid_argument.
    KindId add(KindInfo info, std::optional<KindId> number = std::nullopt);

    template <class T>
    KindId add(std::string name, std::string sprite = {}, double depth = 0,
               std::optional<KindId> number = std::nullopt) {
        return add(KindInfo{std::move(name), -1, std::move(sprite), depth, [] { return std::make_unique<T>(); }, {}},
                   number);
    }

    // Declares that kind `self` handles collisions with kind `other` (by name; throws if unknown).
    void collide(std::string_view self, std::string_view other);

    // Makes `number` stand for `kind` too (creation and lookup by number); the kind keeps its own.
    void alias(KindId number, KindId kind);
    // The kind a number stands for: itself, or the kind it is an alias of; -1 when unknown.
    KindId resolve(KindId number) const {
        return number >= 0 && static_cast<std::size_t>(number) < resolved_.size()
                   ? resolved_[static_cast<std::size_t>(number)]
                   : -1;
    }

    bool has(KindId id) const;
    const KindInfo& info(KindId id) const;
    KindInfo& info(KindId id);
    KindId find(std::string_view name) const;     // -1 when unknown
    KindId require(std::string_view name) const;  // throws std::invalid_argument naming it
    std::string_view name(KindId id) const { return info(id).name; }
    const std::vector<KindId>& all() const { return order_; }  // in registration order
    KindId maxNumber() const { return maxNumber_; }

    static constexpr KindId kFirstFreeNumber = 1000;
    static constexpr KindId kMaxNumber = 1 << 20;  // numbers index a table

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    bool taken(KindId number) const;
    void enter(KindId number, KindId kind);

    std::deque<KindInfo> infos_;    // in registration order; a deque keeps references as it grows
    std::vector<int> slots_;        // by kind number: its place in infos_, or -1
    std::vector<KindId> resolved_;  // by number: the kind it stands for, or -1
    std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> byName_;
    std::vector<KindId> order_;
    KindId nextFree_ = kFirstFreeNumber;
    KindId maxNumber_ = -1;
};

}  // namespace engine
