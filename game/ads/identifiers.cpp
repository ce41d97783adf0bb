/*
 * Reads the identifiers file into a table indexed by AdId. Each line's name is looked up in
 * kNames, and its position there is the slot for both the value and the seen mark; a last pass
 * over the marks finds settings that never came.
 */
#include "game/ads/identifiers.h"

#include <stdexcept>

#include "engine/core/text_lines.h"

namespace game {

namespace {

// Must keep the order of AdId, since a position here is cast straight to the enum: "banner_id" at
// 2 is AdId::banner_id.
constexpr std::array<std::string_view, static_cast<std::size_t>(AdId::count)> kNames{
    "app_id",           "app_id2",          "banner_id",   "interstitial_id",          "interstitial_id2",
    "interstitial_id3", "interstitial_id4", "rewarded_id", "test_interstitial_id_ios", "test_interstitial_id_other",
};

}  // namespace

std::string_view adIdName(AdId id) { return kNames.at(static_cast<std::size_t>(id)); }

AdIdentifiers loadAdIdentifiers(const std::filesystem::path& file) {
    AdIdentifiers ids;
    std::array<bool, kNames.size()> seen{};
    for (const auto& text : engine::readTextLines(file)) {
        const engine::DataLine line{file, text};
        line.expectWords(2, "SETTING \"VALUE\"");
        std::size_t slot = 0;
        while (slot < kNames.size() && kNames[slot] != text.words[0]) ++slot;
        // Must come before seen[slot] is read: with ten names an unknown one ends at slot 10, past
        // the array's end.
        if (slot == kNames.size()) line.fail("unknown setting '" + text.words[0] + "'");
        if (seen[slot]) line.fail("setting '" + text.words[0] + "' given twice");
        const std::string value = line.quoted(1);
        if (value.empty()) line.fail("setting '" + text.words[0] + "' is empty");
        seen[slot] = true;
        ids[static_cast<AdId>(slot)] = value;
    }
    for (std::size_t slot = 0; slot < kNames.size(); ++slot)
        if (!seen[slot])
            throw std::runtime_error(file.string() + ": setting '" + std::string(kNames[slot]) + "' is missing");
    return ids;
}

std::filesystem::path adIdentifiersPath(const std::filesystem::path& gameDir) {
    return gameDir / "ads" / "identifiers.txt";
}

}  // namespace game
