/*
 * Connects the enemy timeline to what an enemy does. `startSchedule` starts the timeline, whose
 * moments overwrite `state`, and `runState` looks that string up and acts on the result. `state`
 * is not cleared after a run, so "fire2" fires on each `runState` call until another string
 * replaces it.
 */
#include "game/enemies/scheduled.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/world.h"
#include "game/enemies/fire.h"

namespace game {

namespace {

// The texts must match the schedule file letter for letter, spaces included: "move right2" is
// found, "moveright2" is not.
constexpr std::array<std::pair<std::string_view, StateScript>, 9> kSwitch{{
    {"fire2", StateScript::fire2},
    {"movement", StateScript::movement},
    {"move up", StateScript::moveup},
    {"move right", StateScript::moveright},
    {"move left", StateScript::moveleft},
    {"move right2", StateScript::moveright2},
    {"move left2", StateScript::moveleft2},
    {"move right3", StateScript::moveright3},
    {"move left3", StateScript::moveleft3},
}};

}  // namespace

std::optional<StateScript> stateScript(std::string_view state, bool movementCase) {
    for (const auto& [text, script] : kSwitch)
        if (text == state) {
            // The text has matched but this enemy has no such case, so the answer is the same as
            // for an unknown string.
            if (script == StateScript::movement && !movementCase) return std::nullopt;
            return script;
        }
    return std::nullopt;
}

void ScheduledEnemy::fields(engine::FieldList& f) {
    Hostile::fields(f);
    // This name is the link to the timeline, whose moments set the field "state".
    f.add("state", state);
}

void ScheduledEnemy::startSchedule() {
    // Set before the timeline starts, so that `runState` finds a string whose script is empty
    // until a moment writes another.
    state = "move right2";
    const auto timeline = world().timelines().find("tl_enemy3");
    if (timeline < 0) throw std::logic_error("the enemy timeline tl_enemy3 is missing");
    startTimeline(timeline, 0, false);
}

void ScheduledEnemy::runState(bool movementCase) {
    // Only the fire does anything; every move script is empty (see StateScript).
    if (stateScript(state, movementCase) == StateScript::fire2) fire2_state(*this);
}

}  // namespace game
