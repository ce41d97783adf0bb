// Reads room set-ups from plain-text files (see docs/room-format.md): the room order, templates,
// the run block and one block per room. Every problem is reported with the file and line.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/core/kinds.h"
#include "engine/core/rooms.h"

namespace engine {

class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;  // message: "file:line: what is wrong"
};

// Reads `order.txt` and every other `*.txt` file of the folder. Kinds and field names are checked
// against the kind table (a field is an engine field or one the kind declares).
RoomOrder loadRoomSetups(const std::filesystem::path& folder, const KindTable& kinds);

}  // namespace engine
