/*
 * Reads the slot table once at registration and shares it, read-only, among all spawners. Each
 * spawner resolves the kind names into a WavePlan when it is created, then asks waveDue in every
 * step and calls layWave when the answer is yes. checkWaves runs the same loading and resolving at
 * start-up, so an unknown kind is reported before a spawner meets it.
 */
#include "game/waves/spawner.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/text_lines.h"
#include "game/waves/kind_groups.h"
#include "game/waves/waves.h"

namespace game {

namespace {

// Fills each slot whose draw fails; planWaves requires this kind even though the table never names
// it.
constexpr const char* kDud = "object306";

// Splits at commas and returns at least one height: "10,20" gives 10 and 20. A trailing comma, as
// in "10,", hands an empty last part to parseReal.
std::vector<double> parseHeights(const engine::TableRow& row) {
    const std::string& text = row.word("heights");
    std::vector<double> heights;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const auto part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto y = engine::parseReal(part);
        if (!y) row.fail("heights", "bad slot height '" + part + "'");
        heights.push_back(*y);
        if (comma == std::string::npos) return heights;
        start = comma + 1;
    }
}

// Lays a wave in every step in which none of the plan's kinds is in the room.
class Spawner final : public engine::Instance {
public:
    explicit Spawner(std::shared_ptr<const std::vector<SlotGroup>> table) : table_(std::move(table)) {}

    // Resolving here gives the steps kind ids to work with instead of names.
    void onCreate() override { plan_ = planWaves(*table_, world().kinds()); }
    void onStep() override {
        if (waveDue(world(), plan_)) layWave(world(), plan_);
    }

private:
    std::shared_ptr<const std::vector<SlotGroup>> table_;
    WavePlan plan_;
};

}  // namespace

std::vector<SlotGroup> loadSlotTable(const std::filesystem::path& file) {
    const engine::Table rows(file, {"kind", "x", "one_in", "heights"});
    std::vector<SlotGroup> table;
    std::set<std::string> kinds;
    std::set<std::pair<double, double>> slots;
    for (const auto& row : rows.rows()) {
        SlotGroup group;
        group.kind = row.word("kind");
        group.x = row.real("x");
        group.oneIn = row.whole("one_in");
        // drawSlot uses this as the number of outcomes, so it has to be at least 1.
        if (group.oneIn < 1) row.fail("one_in", "the chance must be one in 1 or more");
        group.heights = parseHeights(row);
        group.where = row.where();
        if (!kinds.insert(group.kind).second) row.fail("kind", "'" + group.kind + "' has a group already");
        // The set spans all groups, so two kinds cannot share a slot either. Positions clash only
        // when both numbers are exactly equal.
        for (double y : group.heights)
            if (!slots.insert({group.x, y}).second) row.fail("heights", "two slots at one position");
        table.push_back(std::move(group));
    }
    if (table.empty()) throw std::runtime_error(file.string() + ": no slot groups");
    return table;
}

std::filesystem::path slotTablePath(const std::filesystem::path& gameDir) { return gameDir / "waves" / "slots.txt"; }

WavePlan planWaves(const std::vector<SlotGroup>& table, const engine::KindTable& kinds) {
    WavePlan plan;
    plan.dud = kinds.require(kDud);
    for (const auto& g : table) {
        const engine::KindId kind = kinds.find(g.kind);
        // Uses find, not require, so that the message can name the table line.
        if (kind < 0) throw std::runtime_error(g.where + ": unknown kind '" + g.kind + "'");
        plan.groups.push_back({kind, g.x, g.oneIn, g.heights});
    }
    return plan;
}

// One index out of oneIn wins: with 4 that is index 0 of 0 to 3, and with 1 each slot gets the
// kind.
bool drawSlot(engine::World& world, const WavePlan::Group& group) {
    return world.random().index(static_cast<std::size_t>(group.oneIn)) == 0;
}

bool waveDue(const engine::World& world, const WavePlan& plan) {
    for (const auto& g : plan.groups)
        if (world.exists(g.kind)) return false;
    return true;
}

// A group whose slots all drew duds is still missing its kind, so the next pass lays its slots
// again on top of the earlier duds. With three heights, one pass of duds and then a hit make 6
// instances, duds included. The pass limit ends the loop even if `draw` never says yes.
std::size_t layWave(engine::World& world, const WavePlan& plan, const SlotDraw& draw) {
    std::size_t made = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool laid = false;
        for (const auto& g : plan.groups) {
            if (world.exists(g.kind)) continue;
            laid = true;
            world.random().reseed();
            for (double y : g.heights) world.create(draw(world, g) ? g.kind : plan.dud, g.x, y);
            made += g.heights.size();
        }
        if (!laid) break;
    }
    return made;
}

void registerSpawner(Behaviours& b, const std::filesystem::path& gameDir) {
    auto table = std::make_shared<const std::vector<SlotGroup>>(loadSlotTable(slotTablePath(gameDir)));
    b.add<Spawner>("spawner", table);
}

// The plan is thrown away; only the exceptions matter here.
void checkWaves(const engine::KindTable& kinds, const std::filesystem::path& gameDir) {
    planWaves(loadSlotTable(slotTablePath(gameDir)), kinds);
}

}  // namespace game
