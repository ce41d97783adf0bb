// The level unlock of the level-select screen. It reads "lvlpoints" once, when it is made, and in
// every step opens each level whose threshold that value reaches (10^k opens level k + 2): it
// deactivates the level's locked placeholder and makes sure its button is shown. The creating
// variant (`allowance`) makes the button when none exists; the activating one (`allowance1`)
// switches the buttons the room holds on, and those of closed levels off.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "game/state/tables.h"

namespace game {

class LevelUnlock final : public engine::Instance {
public:
    enum class Variant { creates, activates };

    LevelUnlock(std::shared_ptr<const std::vector<UnlockRow>> table, Variant variant)
        : table_(std::move(table)), variant_(variant) {}

    double current_lvlpoints = 0;

    void fields(engine::FieldList& f) override { f.add("current_lvlpoints", current_lvlpoints); }
    void onCreate() override;
    void onStep() override;

private:
    struct Row {
        double threshold;
        engine::KindId button;
        engine::KindId placeholder;
        double x;
        double y;
    };

    std::shared_ptr<const std::vector<UnlockRow>> table_;
    Variant variant_;
    std::vector<Row> rows_;
};

}  // namespace game
