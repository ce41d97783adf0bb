// Reports of headless runs: JSON Lines, one object per report (see docs/headless.md).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/headless/scripted_ads.h"

namespace engine::headless {

// One report object on one line: frame, room, room_index, globals, counts, instances of the listed
// kinds, the sounds played and stopped, log lines and rooms entered since the previous report
// (taken from the world), and the advertising calls given, those made since then.
// Every line is valid UTF-8 JSON whatever the game logs: bytes that are not UTF-8 read as U+FFFD.
std::string reportLine(World& world, std::span<const KindId> kinds, bool final,
                       std::span<const ScriptedAdService::Call> adCalls = {});

// The log line that tells how many entries of a record ("sounds", "ad calls") were dropped over its
// bound since the previous report.
std::string notKept(std::size_t count, std::string_view what);

}  // namespace engine::headless
