// Reports of headless runs: JSON Lines, one object per report (see docs/headless.md).
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "engine/core/world.h"

namespace engine::headless {

// One report object on one line: frame, room, room_index, globals, counts, instances of the listed
// kinds, the sounds played and stopped, log lines and rooms entered since the previous report
// (taken from the world), and the advertising calls made since then.
std::string reportLine(World& world, std::span<const KindId> kinds, bool final,
                       std::span<const ScriptedAdService::Call> adCalls = {});

// JSON text helpers.
std::string jsonString(std::string_view text);
std::string jsonNumber(double value);  // shortest exact form; null when not finite

}  // namespace engine::headless
