// The game's data in the source tree, for tests and benchmarks that build the real game.
#pragma once

#include "game/starlane.h"

namespace testing_support {

inline game::Paths sourceData() { return game::dataUnder(STARLANE_SOURCE_DIR); }

}  // namespace testing_support
