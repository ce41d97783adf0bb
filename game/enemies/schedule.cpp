/*
 * Turns a schedule text file into one optional string per step, and such a list into a timeline
 * that writes the strings into an instance's `state` field. The file is read top to bottom: `at`
 * and `every` fill empty steps, and `except` replaces strings that earlier lines have set. A line
 * that breaks a rule ends the load with an exception, so no partial schedule is returned. Gaps
 * survive only from a `sparse` file, and `loadStateSchedule` refuses even those.
 */
#include "game/enemies/schedule.h"

#include <stdexcept>

#include "engine/core/text_lines.h"
#include "engine/core/world.h"

namespace game {

std::vector<std::optional<std::string>> loadScheduleMoments(const std::filesystem::path& file) {
    std::vector<std::optional<std::string>> steps;
    std::vector<int> setAt;  // line that set each step, for messages
    bool sparse = false;
    auto set = [&](const engine::DataLine& r, int step, const std::string& state) {
        const auto i = static_cast<std::size_t>(step);
        // The list grows to the highest step seen, leaving empty entries in between: a first line
        // that sets step 4 gives size 5 with steps 0 to 3 empty. Later lines may fill these, so
        // `at` and `every` lines need not be in step order.
        if (i >= steps.size()) {
            steps.resize(i + 1);
            setAt.resize(i + 1, 0);
        }
        // Setting a step twice is refused, even with the same string; only `except` may overwrite.
        if (steps[i]) r.fail("step " + std::to_string(step) + " already set on line " + std::to_string(setAt[i]));
        steps[i] = state;
        setAt[i] = r.text.number;
    };
    // The steps of an `at` or `except` line: every word between the verb and the string.
    auto listed = [](const engine::DataLine& r, std::string_view form) {
        // Three words are the least that can hold the verb, one step and the string. The loop
        // below stops one short of the end: `at 3 7 "fire2"` has four words, of which words 1 and
        // 2 are steps.
        if (r.text.words.size() < 3) r.fail("expected '" + std::string(form) + "'");
        std::vector<int> list;
        for (std::size_t w = 1; w + 1 < r.text.words.size(); ++w) list.push_back(r.whole(w, "step number"));
        return list;
    };

    for (const auto& line : engine::readTextLines(file)) {
        const engine::DataLine r{file, line};
        const std::string& verb = line.words[0];
        const std::size_t last = line.words.size() - 1;
        if (verb == "sparse") {
            r.expectWords(1, "sparse");
            // The flag lifts only the check for gaps after the loop. Every other rule holds for
            // sparse files too.
            if (!steps.empty()) r.fail("'sparse' must come before the first step");
            sparse = true;
        } else if (verb == "at") {
            const auto list = listed(r, "at STEP... \"state\"");
            const std::string state = r.quoted(last);
            for (const int step : list) set(r, step, state);
        } else if (verb == "every") {
            r.expectWords(5, "every FIRST LAST STRIDE \"state\"");
            const int first = r.whole(1, "step number");
            const int end = r.whole(2, "step number");
            const int stride = r.whole(3, "step number");
            // The stride is tested first, which keeps zero out of the remainder and stops the loop
            // below from running forever. `every 2 10 4` sets 2, 6 and 10; `every 2 11 4` is
            // refused, since 9 leaves a remainder of 1.
            if (stride < 1 || end < first || (end - first) % stride != 0)
                r.fail("the run " + std::to_string(first) + " to " + std::to_string(end) + " every " +
                       std::to_string(stride) + " does not end on its last step");
            const std::string state = r.quoted(4);
            for (int s = first; s <= end; s += stride) set(r, s, state);
        } else if (verb == "except") {
            const auto list = listed(r, "except STEP... \"state\"");
            const std::string state = r.quoted(last);
            // An exception sees only the lines above it, so it must come after the `at` or `every`
            // that sets its step. A second exception for the same step is accepted if its string
            // differs from the current one, but naming a step twice on one line fails, as the
            // second pass finds the new string already there.
            for (const int step : list) {
                const auto i = static_cast<std::size_t>(step);
                if (i >= steps.size() || !steps[i])
                    r.fail("step " + std::to_string(step) + " has no string to replace");
                if (*steps[i] == state) r.fail("step " + std::to_string(step) + " already holds \"" + state + "\"");
                steps[i] = state;
                // From here on this line counts as the setter, so a later clash is reported
                // against the exception and not the line it replaced.
                setAt[i] = line.number;
            }
        } else {
            r.fail("unknown line '" + verb + "'; expected sparse, at, every or except");
        }
    }

    if (steps.empty()) throw std::runtime_error(file.string() + ": no steps");
    // The last entry is filled whenever the list is not empty, because the list grows only to hold
    // a step being set. A gap can therefore only lie before the highest step.
    if (!sparse)
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (!steps[i]) throw std::runtime_error(file.string() + ": step " + std::to_string(i) + " has no string");
    return steps;
}

std::vector<std::string> loadStateSchedule(const std::filesystem::path& file) {
    const auto moments = loadScheduleMoments(file);
    std::vector<std::string> schedule;
    schedule.reserve(moments.size());
    for (std::size_t i = 0; i < moments.size(); ++i) {
        // Needed although the loader has its own check, because that one is skipped for sparse
        // files. A file marked `sparse` that fills every step still passes.
        if (!moments[i]) throw std::runtime_error(file.string() + ": step " + std::to_string(i) + " has no string");
        schedule.push_back(*moments[i]);
    }
    return schedule;
}

// Each moment owns its string as a ready-made `engine::Value`, so the timeline does not depend on
// `schedule` after the return. The string is written by field name, so the playing instance must
// declare a field called "state", as `ScheduledEnemy::fields` does. Indices stay step numbers: a
// gap is skipped and does not shift later moments.
engine::Timeline stateTimeline(const std::vector<std::optional<std::string>>& schedule) {
    engine::Timeline timeline;
    for (std::size_t m = 0; m < schedule.size(); ++m)
        if (schedule[m])
            timeline.addMoment(static_cast<int>(m), [state = engine::Value(*schedule[m])](engine::Instance& self) {
                engine::World::setField(self, "state", state);
            });
    return timeline;
}

engine::Timeline stateTimeline(const std::vector<std::string>& schedule) {
    // The temporary list may die after this call, since the moments hold their own values.
    return stateTimeline(std::vector<std::optional<std::string>>(schedule.begin(), schedule.end()));
}

}  // namespace game
