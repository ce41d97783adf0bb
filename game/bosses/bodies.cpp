// The five boss bodies: one behaviour and the table of their numbers (bodies.txt). A body dies at
// 0 hit points or below, once, adding its points, the explosion and one round point in that order.
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/text_lines.h"
#include "game/bosses/kind_groups.h"
#include "game/common/globals.h"
#include "game/enemies/hostile.h"

namespace game {

namespace {

// Boss one's body keeps its hit points in `hp1`; the player's bullets lower that field.
constexpr std::array<std::string_view, 5> kBodies{"boss1_4", "boss2_cinematic", "boss3_cinematic", "boss4_cinematic",
                                                  "boss5_cinematic"};
std::string_view hitPointField(std::string_view kind) { return kind == "boss1_4" ? "hp1" : "hp"; }

struct BodyRow {
    std::string_view field;
    double hp;
    double points;
};

class Body final : public Hostile {
public:
    explicit Body(std::shared_ptr<const BodyRow> row) : Hostile(row->hp), row_(std::move(row)) {}

    void onCreate() override { takeStartHp(); }
    void onStep() override { deathTest(); }
    void onDestroy() override {
        auto& w = world();
        global(w, Global::points) += row_->points;
        w.playSound(w.assets().sound("snd_boss_explode"), 0, false);
        global(w, Global::roundpoints) += 1;
    }
    // The hit points under the kind's own field name, in place of the hostiles' `hp`.
    void fields(engine::FieldList& f) override { f.add(row_->field, hp); }

private:
    std::shared_ptr<const BodyRow> row_;
};

}  // namespace

void registerBodies(Behaviours& b, const std::filesystem::path& gameDir) {
    const auto file = gameDir / "bosses" / "bodies.txt";
    const engine::Table table(file, {"kind", "hp", "points"});
    std::set<std::string> added;
    for (const auto& r : table.rows()) {
        const std::string& kind = r.word("kind");
        if (std::find(kBodies.begin(), kBodies.end(), kind) == kBodies.end() || !added.insert(kind).second)
            r.fail("kind", kind + " is no boss body or comes twice");
        b.add<Body>(kind,
                    std::make_shared<const BodyRow>(BodyRow{hitPointField(kind), r.real("hp"), r.real("points")}));
        carryShipHit(b, kind);
    }
    if (added.size() != kBodies.size()) throw std::runtime_error(file.string() + ": every boss body needs a row");
}

}  // namespace game
