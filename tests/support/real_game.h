// The game definition built from the real data files, made once per test binary.
#pragma once

#include "engine/core/world.h"
#include "game/starlane.h"

namespace testing_support {

inline const engine::GameDefinition& realGame() {
    static const engine::GameDefinition game = game::makeDefinition(game::defaultPaths(), false);
    return game;
}

}  // namespace testing_support
