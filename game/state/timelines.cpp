#include "game/common/subsystems.h"

namespace game {

// The inert timelines tl_load and tl_save: they exist and hold no moment.
void addStateTimelines(engine::TimelineTable& t, const std::filesystem::path& /*gameDir*/) {
    t.add("tl_load", {});
    t.add("tl_save", {});
}

}  // namespace game
