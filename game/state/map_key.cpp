/*
 * Reads the map key from the environment: parseMapKey turns the text into a number, and
 * progressMapKey chooses between it and the default.
 */
#include "game/state/map_key.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace game {

std::optional<std::uint64_t> parseMapKey(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t key = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, key, base);
    // Requiring ptr at the end rejects trailing text: "0x1F" gives 31, but "12a", a bare "0x" and
    // a number over 64 bits give none.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return key;
}

std::uint64_t progressMapKey() {
    const char* setting = std::getenv("STARLANE_MAP_KEY");
    // Only an unset variable selects the default; one set to empty text throws below.
    if (!setting) return kDefaultMapKey;
    const auto key = parseMapKey(setting);
    if (!key) throw std::runtime_error(std::string("STARLANE_MAP_KEY '") + setting + "' is not a 64-bit number");
    return *key;
}

}  // namespace game
