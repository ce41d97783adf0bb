// A round watcher: one kind per round of every level, all one behaviour with the constants of its
// row of the level table. Once `roundpoints` reaches the round's threshold it goes to the next
// room and resets the counter; the last round of a level also puts the weapon level back to 1 and
// adds the level's power of ten to "lvlpoints".
#pragma once

#include <optional>
#include <string>

#include "engine/core/world.h"

namespace game {

class RoundWatcher final : public engine::Instance {
public:
    // `finishAdds`: what the level's last round adds to "lvlpoints"; none for other rounds.
    RoundWatcher(double threshold, std::string next, std::optional<double> finishAdds)
        : threshold_(threshold), next_(std::move(next)), finishAdds_(finishAdds) {}

    double current_lvlpoints = 0;  // what the level finish read from the progress map

    void fields(engine::FieldList& f) override { f.add("current_lvlpoints", current_lvlpoints); }
    void onStep() override;

private:
    double threshold_;
    std::string next_;
    std::optional<double> finishAdds_;
};

}  // namespace game
