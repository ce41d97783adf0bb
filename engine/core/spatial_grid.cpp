/*
 * Files living instances under the square cells their bounds touch, so a query gathers candidates
 * from nearby cells. Cells and pointers stay as they were at the last build, and the grid does not
 * own the instances.
 */
#include "engine/core/spatial_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/instance.h"

namespace engine {

namespace {
constexpr std::int64_t kMaxCellsPerInstance = 64;
}

std::int64_t SpatialGrid::cellOf(double v) const {
    // floor, not truncation, keeps -1 in cell -1 instead of sharing cell 0.
    const double c = std::floor(v / cell_);
    if (std::isnan(c)) return 0;  // a position that is not a number still gets a cell
    // The clamp keeps the cast in range, each coordinate within its 32-bit half of the key, and
    // the cell-count products within 64 bits.
    return static_cast<std::int64_t>(std::clamp(c, -1e9, 1e9));
}

void SpatialGrid::build(const std::vector<Instance*>& instances) {
    cells_.clear();
    large_.clear();
    for (Instance* i : instances) {
        if (!i->alive()) continue;
        const Box b = i->bounds();
        const auto x0 = cellOf(b.left), x1 = cellOf(b.right), y0 = cellOf(b.top), y1 = cellOf(b.bottom);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerInstance) {
            large_.push_back(i);
            continue;
        }
        for (auto cx = x0; cx <= x1; ++cx)
            for (auto cy = y0; cy <= y1; ++cy) cells_[key(cx, cy)].push_back(i);
    }
}

void SpatialGrid::query(const Box& box, std::vector<Instance*>& out) const {
    out.assign(large_.begin(), large_.end());
    const auto x0 = cellOf(box.left), x1 = cellOf(box.right), y0 = cellOf(box.top), y1 = cellOf(box.bottom);
    // Beyond 1024 cells, walking the filled ones replaces looking up each coordinate.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerInstance * 16) {
        for (const auto& [k, list] : cells_) out.insert(out.end(), list.begin(), list.end());
    } else {
        for (auto cx = x0; cx <= x1; ++cx)
            for (auto cy = y0; cy <= y1; ++cy)
                if (auto it = cells_.find(key(cx, cy)); it != cells_.end())
                    out.insert(out.end(), it->second.begin(), it->second.end());
    }
    // Sorting brings repeats from neighbouring cells together for unique, and hides the hash map's
    // order.
    std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id() < b->id(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine
