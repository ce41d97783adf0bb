/*
 * Builds the kind table from the catalogue files and joins it to the registered behaviours. All
 * lines are read and checked first, then kinds with fixed numbers are added, then those without.
 * Only after that are behaviours, named kinds and collisions checked against the finished table,
 * since any of them may refer to a kind from any file. Every problem found here throws, and those
 * tied to a data line carry its file and line.
 */
#include "game/common/catalogue.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/text_lines.h"

namespace game {

namespace {

struct Entry {
    std::string name;
    std::string sprite;
    double depth = 0;
    std::vector<engine::KindId> numbers;
    std::string where;
};

// Turns "-" into an empty list, which later means the kind gets a free number. Otherwise it splits
// at commas: "3,17" gives part "3", then start moves to 2 and the rest, "17", is the last part.
std::vector<engine::KindId> parseNumbers(const std::string& text, const std::string& at) {
    std::vector<engine::KindId> numbers;
    if (text == "-") return numbers;
    std::size_t start = 0;
    // With `<=`, a text ending in a comma still gets a pass for its empty last part instead of
    // quietly dropping it.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto n = engine::parseWhole(part);
        if (!n || *n < 0 || *n >= engine::KindTable::kFirstFreeNumber)
            throw std::runtime_error(at + ": bad object number '" + part + "'");
        numbers.push_back(static_cast<engine::KindId>(*n));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

}  // namespace

engine::KindTable loadCatalogue(const std::vector<std::filesystem::path>& files, const engine::Assets& assets,
                                const Behaviours& behaviours) {
    std::vector<Entry> entries;
    for (const auto& file : files) {
        for (const auto& line : engine::readTextLines(file)) {
            const std::string here = file.string() + ":" + std::to_string(line.number);
            if (line.words.size() != 4) throw std::runtime_error(here + ": expected 'name sprite depth number'");
            Entry e;
            e.name = line.words[0];
            e.sprite = line.words[1] == "-" ? std::string() : line.words[1];
            auto depth = engine::parseReal(line.words[2]);
            if (!depth) throw std::runtime_error(here + ": bad depth '" + line.words[2] + "'");
            e.depth = *depth;
            e.numbers = parseNumbers(line.words[3], here);
            if (!e.sprite.empty() && assets.findSprite(e.sprite) < 0)
                throw std::runtime_error(here + ": kind '" + e.name + "' names unknown sprite '" + e.sprite + "'");
            e.where = here;
            entries.push_back(std::move(e));
        }
    }

    engine::KindTable kinds;
    auto addOne = [&](const Entry& e, std::optional<engine::KindId> number) {
        engine::KindInfo info;
        info.name = e.name;
        info.sprite = e.sprite;
        info.depth = e.depth;
        // A kind without a behaviour leaves `make` at its default and is still added.
        if (const auto* make = behaviours.find(e.name)) info.make = *make;
        try {
            return kinds.add(std::move(info), number);
        } catch (const std::invalid_argument& err) {
            throw std::runtime_error(e.where + ": " + err.what());
        }
    };
    // Fixed numbers first, so the free numbering cannot take them.
    for (const auto& e : entries)
        if (!e.numbers.empty()) {
            // The first number becomes the kind's own and the rest are aliases of it, so "3,17"
            // adds one kind under 3 and lets 17 lead to it.
            const auto id = addOne(e, e.numbers.front());
            for (std::size_t i = 1; i < e.numbers.size(); ++i) {
                try {
                    kinds.alias(e.numbers[i], id);
                } catch (const std::invalid_argument& err) {
                    throw std::runtime_error(e.where + ": " + err.what());
                }
            }
        }
    for (const auto& e : entries)
        if (e.numbers.empty()) addOne(e, std::nullopt);

    // Catches a behaviour registered under a name the files lack, which would otherwise never be
    // used.
    for (const auto& [name, make] : behaviours.all())
        if (kinds.find(name) < 0)
            throw std::runtime_error("behaviour for kind '" + name + "', which no kinds.txt lists");
    for (const auto& [kind, where] : behaviours.namedKinds())
        if (kinds.find(kind) < 0) throw std::runtime_error(where + ": kind '" + kind + "', which no kinds.txt lists");
    for (const auto& [self, other] : behaviours.collisions()) {
        if (kinds.find(self) < 0 || kinds.find(other) < 0)
            throw std::runtime_error("collision between unknown kinds '" + self + "' and '" + other + "'");
        kinds.collide(self, other);
    }
    return kinds;
}

}  // namespace game
