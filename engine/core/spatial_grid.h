// A uniform grid over instance bounds, the broad phase of the collision stage for kinds with many
// instances. It is built from the positions at the time of the build; candidates are always
// confirmed with the exact shape test at their current positions.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/types.h"

namespace engine {

class Instance;

class SpatialGrid {
public:
    explicit SpatialGrid(double cellSize = 64) : cell_(cellSize) {}
    void build(const std::vector<Instance*>& instances);
    // Instances whose bounds at build time may meet the box, in ascending id order, each once.
    void query(const Box& box, std::vector<Instance*>& out) const;

private:
    std::int64_t key(std::int64_t cx, std::int64_t cy) const { return (cx << 32) ^ (cy & 0xFFFFFFFF); }
    std::int64_t cellOf(double v) const;

    double cell_;
    std::unordered_map<std::int64_t, std::vector<Instance*>> cells_;
    std::vector<Instance*> large_;  // instances too large for the grid: always candidates
};

}  // namespace engine
