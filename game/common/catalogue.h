// Reads the kind catalogue: every subsystem's kinds.txt, one kind per line (name, default sprite,
// depth, object number), and builds the engine's kind table with the behaviours attached.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/kinds.h"
#include "game/common/behaviours.h"

namespace game {

// Files are read in the given order; kinds without a number are numbered from 1000 on in that
// order. Errors (unknown sprite, repeated name or number, a behaviour or collision naming a kind
// that is not in the catalogue) throw std::runtime_error naming the file and line.
engine::KindTable loadCatalogue(const std::vector<std::filesystem::path>& files, const engine::Assets& assets,
                                const Behaviours& behaviours);

}  // namespace game
