/*
 * Stores actions by moment number, and timelines by name, for stepwise playback. A moment number
 * is the index into a vector, so lookup during play is direct; a timeline's id is likewise its
 * index in the table.
 */
#include "engine/core/timeline.h"

#include <stdexcept>

namespace engine {

void Timeline::addMoment(int moment, Action action) {
    if (moment < 0) throw std::invalid_argument("a timeline moment cannot be negative");
    // Numbers jumped over become empty functions: moments 0 and 5 alone give last() 5 but size()
    // 2.
    if (static_cast<std::size_t>(moment) >= moments_.size()) moments_.resize(static_cast<std::size_t>(moment) + 1);
    auto& slot = moments_[static_cast<std::size_t>(moment)];
    if (slot) throw std::invalid_argument("timeline moment " + std::to_string(moment) + " given twice");
    slot = std::move(action);
    ++count_;
}

const Timeline::Action* Timeline::at(int moment) const {
    if (moment < 0 || static_cast<std::size_t>(moment) >= moments_.size()) return nullptr;
    const auto& slot = moments_[static_cast<std::size_t>(moment)];
    // The pointer leads into moments_, so adding a later moment can invalidate it.
    return slot ? &slot : nullptr;
}

TimelineId TimelineTable::add(std::string name, Timeline timeline) {
    if (find(name) >= 0) throw std::invalid_argument("timeline '" + name + "' given twice");
    timelines_.emplace_back(std::move(name), std::move(timeline));
    return static_cast<TimelineId>(timelines_.size()) - 1;
}

TimelineId TimelineTable::find(std::string_view name) const {
    for (std::size_t i = 0; i < timelines_.size(); ++i)
        if (timelines_[i].first == name) return static_cast<TimelineId>(i);
    return -1;
}

}  // namespace engine
