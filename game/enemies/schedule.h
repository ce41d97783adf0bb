// State schedules: the list of state strings that a timeline writes into an instance's `state`,
// one per step, read from a plain-text file of single steps, strided runs and exceptions
// (the format is described at the top of tl_enemy3.txt; tl_boss2_gun1.txt shows a sparse one).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/timeline.h"

namespace game {

// The string of every step from 0 on, or none for a step that holds no moment (only in a file
// that declares itself `sparse`). Throws std::runtime_error naming the file and line for a
// malformed line, a step set twice, an exception that replaces nothing or changes nothing, and,
// unless the file is sparse, a step left without a string.
std::vector<std::optional<std::string>> loadScheduleMoments(const std::filesystem::path& file);

// The same for a schedule with a string at every step; a step without one is refused.
std::vector<std::string> loadStateSchedule(const std::filesystem::path& file);

// A timeline whose moment m assigns schedule[m] to the playing instance's `state` field; a step
// without a string holds no moment.
engine::Timeline stateTimeline(const std::vector<std::optional<std::string>>& schedule);
engine::Timeline stateTimeline(const std::vector<std::string>& schedule);

}  // namespace game
