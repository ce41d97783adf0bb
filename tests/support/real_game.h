// The game definition built from the real data files, made once per test binary.
#pragma once

#include "engine/core/world.h"
#include "game/starlane.h"
#include "support/source_data.h"

namespace testing_support {

inline const engine::GameDefinition& realGame() {
    static const engine::GameDefinition game = game::makeDefinition(testing_support::sourceData(), false);
    return game;
}

}  // namespace testing_support
