#include "game/enemies/schedule.h"

#include <optional>
#include <stdexcept>

#include "engine/core/text_lines.h"
#include "engine/core/world.h"

namespace game {

std::vector<std::string> loadStateSchedule(const std::filesystem::path& file) {
    std::vector<std::optional<std::string>> steps;
    std::vector<int> setAt;  // line that set each step, for messages
    auto set = [&](const engine::DataLine& r, int step, const std::string& state) {
        const auto i = static_cast<std::size_t>(step);
        if (i >= steps.size()) {
            steps.resize(i + 1);
            setAt.resize(i + 1, 0);
        }
        if (steps[i]) r.fail("step " + std::to_string(step) + " already set on line " + std::to_string(setAt[i]));
        steps[i] = state;
        setAt[i] = r.text.number;
    };

    for (const auto& line : engine::readTextLines(file)) {
        const engine::DataLine r{file, line};
        const std::string& verb = line.words[0];
        if (verb == "at") {
            r.expectWords(3, "at STEP \"state\"");
            set(r, r.whole(1, "step number"), r.quoted(2));
        } else if (verb == "every") {
            r.expectWords(5, "every FIRST LAST STRIDE \"state\"");
            const int first = r.whole(1, "step number");
            const int last = r.whole(2, "step number");
            const int stride = r.whole(3, "step number");
            if (stride < 1 || last < first || (last - first) % stride != 0)
                r.fail("the run " + std::to_string(first) + " to " + std::to_string(last) + " every " +
                       std::to_string(stride) + " does not end on its last step");
            const std::string state = r.quoted(4);
            for (int s = first; s <= last; s += stride) set(r, s, state);
        } else if (verb == "except") {
            r.expectWords(3, "except STEP \"state\"");
            const int step = r.whole(1, "step number");
            const std::string state = r.quoted(2);
            const auto i = static_cast<std::size_t>(step);
            if (i >= steps.size() || !steps[i]) r.fail("step " + std::to_string(step) + " has no string to replace");
            if (*steps[i] == state) r.fail("step " + std::to_string(step) + " already holds \"" + state + "\"");
            steps[i] = state;
            setAt[i] = line.number;
        } else {
            r.fail("unknown line '" + verb + "'; expected at, every or except");
        }
    }

    std::vector<std::string> schedule;
    schedule.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) throw std::runtime_error(file.string() + ": step " + std::to_string(i) + " has no string");
        schedule.push_back(*steps[i]);
    }
    if (schedule.empty()) throw std::runtime_error(file.string() + ": no steps");
    return schedule;
}

engine::Timeline stateTimeline(const std::vector<std::string>& schedule) {
    engine::Timeline timeline;
    for (std::size_t m = 0; m < schedule.size(); ++m)
        timeline.addMoment(static_cast<int>(m), [state = engine::Value(schedule[m])](engine::Instance& self) {
            engine::World::setField(self, "state", state);
        });
    return timeline;
}

}  // namespace game
