// The key that scrambles and signs the protected map files. It is a setting, not a secret: the
// environment variable STARLANE_MAP_KEY gives it as a 64-bit number (decimal, or hex after 0x);
// without it the game uses kDefaultMapKey. A progress file written under one key is set aside as
// unreadable under another, so the key must stay the same from run to run.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::uint64_t kDefaultMapKey = 0x5354'4152'4C41'4E45;  // "STARLANE"

// The key given by a setting's text; none when the text is not a 64-bit number.
std::optional<std::uint64_t> parseMapKey(std::string_view text);

// STARLANE_MAP_KEY when set, else the default; throws std::runtime_error when it is set wrongly.
std::uint64_t progressMapKey();

}  // namespace game
