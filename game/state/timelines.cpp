#include "game/state/state.h"

namespace game {

// The inert timelines tl_load and tl_save: they exist and hold no moment.
void addStateTimelines(engine::TimelineTable& t) {
    t.add("tl_load", {});
    t.add("tl_save", {});
}

}  // namespace game
