// The wave spawner: whenever none of the kinds of its slot groups is in the room, it lays a wave,
// pass after pass, on the groups whose kind is still missing, until every kind is there or the
// pass limit is reached.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace game {

// One slot group as the table gives it.
struct SlotGroup {
    std::string kind;
    double x = 0;
    int oneIn = 1;  // the kind's chance on each slot is 1 / oneIn
    std::vector<double> heights;
    std::string where;  // file and line, for messages
};

// Reads the slot table (format at the top of slots.txt). Throws std::runtime_error naming the file
// and line for a malformed line, a kind given twice or two slots at one position.
std::vector<SlotGroup> loadSlotTable(const std::filesystem::path& file);
std::filesystem::path slotTablePath(const std::filesystem::path& gameDir);

// The table with its kinds resolved in a kind table.
struct WavePlan {
    struct Group {
        engine::KindId kind;
        double x;
        int oneIn;
        std::vector<double> heights;
    };
    std::vector<Group> groups;
    engine::KindId dud = -1;
};

// Throws std::runtime_error naming the line of a kind the table does not know.
WavePlan planWaves(const std::vector<SlotGroup>& table, const engine::KindTable& kinds);

inline constexpr int kMaxPasses = 1000;

// Whether a slot of the group gets the group's kind (true) or a dud.
using SlotDraw = std::function<bool(engine::World&, const WavePlan::Group&)>;
// The game's draw: the kind with the group's chance.
bool drawSlot(engine::World& world, const WavePlan::Group& group);

// True when no active instance of any of the plan's kinds exists.
bool waveDue(const engine::World& world, const WavePlan& plan);

// Lays one wave: up to kMaxPasses passes; in each, every group whose kind has no active instance
// takes a fresh seed and gets one instance on each of its slots, the kind or a dud as `draw`
// says. Stops after the first pass that lays nothing. Returns the number of instances made.
std::size_t layWave(engine::World& world, const WavePlan& plan, const SlotDraw& draw = drawSlot);

}  // namespace game
