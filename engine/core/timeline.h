// Timelines: shared, read-only lists of moments, each a step number and an action. Numbers may be
// missing; none repeats. An instance plays one from a start position; each timeline stage runs the
// moment at its position, if any, and then raises the position by one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace engine {

class Instance;

class Timeline {
public:
    using Action = std::function<void(Instance&)>;
    // Adds a moment; a moment number used twice throws std::invalid_argument.
    void addMoment(int moment, Action action);
    const Action* at(int moment) const;
    int last() const { return static_cast<int>(moments_.size()) - 1; }  // -1 when empty
    std::size_t size() const { return count_; }

private:
    std::vector<Action> moments_;  // indexed by moment number; empty functions are gaps
    std::size_t count_ = 0;
};

class TimelineTable {
public:
    TimelineId add(std::string name, Timeline timeline);
    const Timeline& get(TimelineId id) const { return timelines_.at(static_cast<std::size_t>(id)).second; }
    TimelineId find(std::string_view name) const;  // -1 when unknown
    std::size_t size() const { return timelines_.size(); }

private:
    std::vector<std::pair<std::string, Timeline>> timelines_;
};

}  // namespace engine
