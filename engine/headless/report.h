// Reports of headless runs: JSON Lines, one object per report (see docs/headless.md).
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "engine/core/world.h"

namespace engine::headless {

// One report object on one line: frame, room, room_index, globals, counts, instances of the listed
// kinds, and the sounds, log lines and rooms entered since the previous report (taken from the world).
std::string reportLine(World& world, std::span<const KindId> kinds, bool final);

// JSON text helpers.
std::string jsonString(std::string_view text);
std::string jsonNumber(double value);  // shortest exact form; null when not finite

}  // namespace engine::headless
