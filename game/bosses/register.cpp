#include "game/bosses/bosses.h"

namespace game {

void registerBosses(Behaviours& /*b*/) {}

}  // namespace game
