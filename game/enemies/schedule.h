// State schedules: the list of state strings that a timeline writes into an instance's `state`,
// one per step, read from a plain-text file of single steps, strided runs and exceptions
// (the format is described at the top of tl_enemy3.txt).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/timeline.h"

namespace game {

// The string of every step from 0 on. Throws std::runtime_error naming the file and line for a
// malformed line, a step set twice, an exception that replaces nothing or changes nothing, and a
// step left without a string.
std::vector<std::string> loadStateSchedule(const std::filesystem::path& file);

// A timeline whose moment m assigns schedule[m] to the playing instance's `state` field.
engine::Timeline stateTimeline(const std::vector<std::string>& schedule);

}  // namespace game
