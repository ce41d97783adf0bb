// A record of what happened since a report last took it (sounds played, log lines, rooms
// entered), bounded: past its limit the oldest entries are dropped and counted, so a long run
// between two reports keeps only the newest.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class BoundedRecord {
public:
    static constexpr std::size_t kLimit = 10000;

    void add(T entry) {
        if (entries_.size() == kLimit) {
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(std::move(entry));
    }
    // The entries kept since the last take, oldest first; starts the record afresh.
    std::vector<T> take() {
        std::vector<T> out(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
        clear();
        return out;
    }
    std::size_t dropped() const { return dropped_; }  // since the last take
    void clear() {
        entries_.clear();
        dropped_ = 0;
    }

private:
    std::deque<T> entries_;
    std::size_t dropped_ = 0;
};

}  // namespace engine
