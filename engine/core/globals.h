// The game's global variables: named reals that every handler can reach. The game defines them in
// a fixed order at the start of each run and reaches them by slot; scripts and reports by name.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Globals {
public:
    // Defines the next slot; slots count from 0 in definition order.
    int define(std::string name, double initial) {
        names_.push_back(std::move(name));
        values_.push_back(initial);
        return static_cast<int>(values_.size()) - 1;
    }
    void clear() {
        names_.clear();
        values_.clear();
    }
    double& at(int slot) { return values_.at(static_cast<std::size_t>(slot)); }
    double at(int slot) const { return values_.at(static_cast<std::size_t>(slot)); }
    double* find(std::string_view name) {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return &values_[i];
        return nullptr;
    }
    std::size_t size() const { return values_.size(); }
    const std::string& name(std::size_t i) const { return names_.at(i); }

private:
    std::vector<std::string> names_;
    std::deque<double> values_;
};

}  // namespace engine
