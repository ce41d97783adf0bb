// The five boss guns: one behaviour, the table of their numbers (guns.txt) and their switches.
// A gun's schedule writes its `state` before its step; the step runs the death test, then the
// switch, so a gun destroyed in a fire step still fires in it.
#include "game/bosses/guns.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/text_lines.h"
#include "game/bosses/kind_groups.h"
#include "game/enemies/fire.h"
#include "game/enemies/hostile.h"

namespace game {

namespace {

// clang-format off
constexpr std::array<GunSwitch, 5> kGuns{{
    {.kind = "boss1_gun1", .fireState = "b1g1fire", .fireScript = FireScript::b1g1, .b2MoveUp = false, .fire2Case = true},
    {.kind = "boss2_gun1", .fireState = "b2g1fire", .fireScript = FireScript::b2g1, .b2MoveUp = true, .fire2Case = false},
    {.kind = "boss2_gun2", .fireState = "b2g2fire", .fireScript = FireScript::b2g2, .b2MoveUp = false, .fire2Case = false},
    // Both boss-three guns fire on "b3g1fire"; the first runs b3g2fire_state, the second b3g1fire_state.
    {.kind = "boss3_gun1", .fireState = "b3g1fire", .fireScript = FireScript::b3g2, .b2MoveUp = true, .fire2Case = false},
    {.kind = "boss3_gun2", .fireState = "b3g1fire", .fireScript = FireScript::b3g1, .b2MoveUp = false, .fire2Case = true},
}};
// clang-format on

// The cases every gun has, besides its fire state, "fire2" and "move up".
// clang-format off
constexpr std::array<std::pair<std::string_view, GunScript>, 8> kSharedCases{{
    {"move right", GunScript::moveRight},
    {"move left", GunScript::moveLeft},
    {"move right2", GunScript::moveRight2},
    {"move left2", GunScript::moveLeft2},
    {"move right3", GunScript::moveRight3},
    {"move left3", GunScript::moveLeft3},
    {"angle left", GunScript::angleLeft},
    {"angle right", GunScript::angleRight},
}};
// clang-format on

// What b2moveup_state takes from x: nothing that shows on screen.
constexpr double kB2MoveUp = 1e-28;

struct GunRow {
    const GunSwitch* cases;
    double hp;
    std::string schedule;
    int start;
};

class Gun final : public Hostile {
public:
    explicit Gun(std::shared_ptr<const GunRow> row) : row_(std::move(row)) {}

    std::string state;

    void onCreate() override {
        hp = row_->hp;
        state = "angle left";
        const auto timeline = world().timelines().find(row_->schedule);
        if (timeline < 0) throw std::logic_error("the gun schedule " + row_->schedule + " is missing");
        startTimeline(timeline, row_->start, false);
    }

    void onStep() override {
        deathTest();
        runState();
    }

    void onDestroy() override { world().playSound(world().assets().sound("snd_boss_explode"), 0, false); }

    void fields(engine::FieldList& f) override {
        Hostile::fields(f);
        f.add("state", state);
    }

private:
    void runState() {
        const auto script = gunScript(*row_->cases, state);
        if (!script) return;
        switch (*script) {
        case GunScript::fire: runFireScript(row_->cases->fireScript, *this); break;
        case GunScript::fire2: fire2_state(*this); break;
        case GunScript::b2MoveUp: x -= kB2MoveUp; break;
        // moveup_state, the side moves, angleleft_state and angleright_state do nothing: no
        // schedule of a gun writes a move, and a gun that idles stays where it stands.
        default: break;
        }
    }

    std::shared_ptr<const GunRow> row_;
};

}  // namespace

const GunSwitch* gunSwitch(std::string_view kind) {
    for (const auto& gun : kGuns)
        if (gun.kind == kind) return &gun;
    return nullptr;
}

std::optional<GunScript> gunScript(const GunSwitch& gun, std::string_view state) {
    if (state == gun.fireState) return GunScript::fire;
    if (state == "fire2") return gun.fire2Case ? std::optional(GunScript::fire2) : std::nullopt;
    if (state == "move up") return gun.b2MoveUp ? GunScript::b2MoveUp : GunScript::moveUp;
    for (const auto& [text, script] : kSharedCases)
        if (text == state) return script;
    return std::nullopt;
}

void registerGuns(Behaviours& b, const std::filesystem::path& gameDir) {
    const auto file = gameDir / "bosses" / "guns.txt";
    const engine::Table table(file, {"kind", "hp", "schedule", "start"});
    std::set<std::string> added;
    for (const auto& r : table.rows()) {
        const std::string& kind = r.word("kind");
        const GunSwitch* cases = gunSwitch(kind);
        if (!cases || !added.insert(kind).second) r.fail("kind", kind + " is no boss gun or comes twice");
        const std::string& schedule = r.word("schedule");
        if (std::find(kBossSchedules.begin(), kBossSchedules.end(), schedule) == kBossSchedules.end())
            r.fail("schedule", schedule + " is no boss gun schedule");
        // A schedule starts at moment 0 or 1.
        b.add<Gun>(kind, std::make_shared<const GunRow>(GunRow{cases, r.real("hp"), schedule, r.whole("start", 1)}));
        carryShipHit(b, kind);
    }
    if (added.size() != kGuns.size()) throw std::runtime_error(file.string() + ": every boss gun needs a row");
}

}  // namespace game
