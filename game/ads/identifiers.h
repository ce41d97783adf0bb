// The advertising identifiers: the app identifiers and ad units that the ad objects name in their
// calls, read at start-up from identifiers.txt beside this file. The values are this game's own
// placeholders; a missing, repeated, unknown or unquoted setting stops the start naming the line.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

enum class AdId {
    app_id,
    app_id2,
    banner_id,
    interstitial_id,
    interstitial_id2,
    interstitial_id3,
    interstitial_id4,
    rewarded_id,
    test_interstitial_id_ios,    // the test panel's unit on iOS
    test_interstitial_id_other,  // and on every other system
    count
};

class AdIdentifiers {
public:
    const std::string& operator[](AdId id) const { return values_[static_cast<std::size_t>(id)]; }
    std::string& operator[](AdId id) { return values_[static_cast<std::size_t>(id)]; }

private:
    std::array<std::string, static_cast<std::size_t>(AdId::count)> values_;
};

// The setting's name in the file.
std::string_view adIdName(AdId id);

// Throws std::runtime_error naming the file (and line) when it is missing or wrong.
AdIdentifiers loadAdIdentifiers(const std::filesystem::path& file);
std::filesystem::path adIdentifiersPath(const std::filesystem::path& gameDir);

}  // namespace game
