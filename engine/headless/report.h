// Reports of headless runs: JSON Lines, one object per report (see docs/headless.md).
#pragma once

#include <span>
#include <string>

#include "engine/core/world.h"

namespace engine::headless {

// One report object on one line: frame, room, room_index, globals, counts, instances of the listed
// kinds, and the sounds, log lines and rooms entered since the previous report (taken from the world).
// Every line is valid UTF-8 JSON whatever the game logs: bytes that are not UTF-8 read as U+FFFD.
std::string reportLine(World& world, std::span<const KindId> kinds, bool final);

}  // namespace engine::headless
