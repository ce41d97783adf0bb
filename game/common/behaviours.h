// The behaviours of the game's object kinds, keyed by kind name. Each subsystem adds the kinds it
// implements; the kind catalogue (the kinds.txt files) gives every kind its number, sprite and
// depth, and a kind with no behaviour here is a plain instance that only exists and draws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/instance.h"

namespace game {

class Behaviours {
public:
    using Factory = std::function<std::unique_ptr<engine::Instance>()>;

    template <class T, class... Args>
    void add(const std::string& kind, Args... args) {
        set(kind, [=] { return std::make_unique<T>(args...); });
    }
    void set(const std::string& kind, Factory make);
    // Kind `self` runs its collision handler against instances of kind `other`.
    void collide(std::string self, std::string other) { collisions_.emplace_back(std::move(self), std::move(other)); }

    // A data file names `kind` at `where` ("file:line"); the catalogue refuses it when no kinds.txt
    // lists it, so a misspelt name fails at start rather than when the game first uses it.
    void nameKind(std::string kind, std::string where) { named_.emplace_back(std::move(kind), std::move(where)); }

    const Factory* find(std::string_view kind) const;
    const std::vector<std::pair<std::string, std::string>>& collisions() const { return collisions_; }
    const std::unordered_map<std::string, Factory>& all() const { return factories_; }
    const std::vector<std::pair<std::string, std::string>>& namedKinds() const { return named_; }

private:
    std::unordered_map<std::string, Factory> factories_;
    std::vector<std::pair<std::string, std::string>> collisions_;
    std::vector<std::pair<std::string, std::string>> named_;  // kind, where
};

}  // namespace game
